// A whole session played against the in-process stand-in backend, then searched for what must never be
// written down: a launch-link code login and a logout, a key typed in and logged in with, the server's
// progress loaded, the test level won and its completion saved, a token-shop purchase, a logout and the
// orderly quit. The preferences and credentials live in files in a data folder the game makes (as on a
// desktop without a keyring); every log line at every level is captured. Afterwards no log line and no
// byte of any file in the data folder holds a token, the secret key, the login code, the field-cipher key
// or any request body the server received, and everything the game made there is its owner's alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/login/url_login_code.h"
#include "account/network/network_manager.h"
#include "account/progress/save_data_on_network.h"
#include "account/session/auth_session.h"
#include "account/shop/token_shop_manager.h"
#include "backend/stand_in_server.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/crypto/base64.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game_start_test.h"
#include "screens/login/version_check.h"
#include "screens/pages/ui_complete.h"
#include "stand_in_deployment.h"

namespace Virelo {

class AuditStore : public Engine::Component {
    ENGINE_COMPONENT(AuditStore, "AppTest.AuditStore")
};

namespace {

namespace fs = std::filesystem;

constexpr const char* kUserName = "auditor";
constexpr int kSecretKey = 735911;
constexpr const char* kSecretKeyText = "735911";
constexpr const char* kLoginCode = "AUDIT-5K3Q";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::vector<std::uint8_t> HexBytes(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The JSON string value of a key in a body, or empty.
std::string ValueOf(const std::string& body, const std::string& key) {
    const std::string marker = "\"" + key + "\":\"";
    const std::size_t at = body.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t start = at + marker.size();
    return body.substr(start, body.find('"', start) - start);
}

class SecretsAuditTest : public GameStartTest {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<Backend::StandInServer>();
        server->SeedAccount(kUserName, kSecretKey, 500);
        server->SeedCode(kLoginCode, kUserName);
        // The test world's frames outrun the server's real clock.
        server->SetMinWinSeconds(0);
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        // The usual umask: what the game makes owner-only it makes so itself.
        previousMask = ::umask(022);
        Engine::Debug::SetMinimumLevel(Engine::LogLevel::Log);
        dataFolder = tw().platform().dataFolder / "kestrun";
        Engine::PlatformServices::SetFakeDataFolder(dataFolder);
        Engine::PlatformServices::UseFilesInFakes();
        UseStandInBackend(*server);
    }
    void TearDown() override {
        UrlLoginCode::Clear();
        ::umask(previousMask);
    }

    static UILoginPanel& Panel() { return *LoginPanel(); }

    void TypeInto(Engine::InputField& field, const std::string& text) {
        Tap(field);
        Engine::Input::InjectText(text);
        Step();
    }

    void LogOutThroughThePanel() {
        Tap(*Panel().logoutButton);
        Tap(*Panel().confirmLogoutButton);
        ASSERT_TRUE(PumpUntil([] {
            return Panel().feedbackText->text() == "Logged out successfully" &&
                   Engine::PlatformServices::Http().InFlightCount() == 0;
        })) << Panel().feedbackText->text();
    }

    // Every text that must appear nowhere: the credentials, each bearer and refresh token the session
    // held, the field-cipher key in the forms it could be written in, and every request body sent.
    std::set<std::string> Secrets() const {
        std::set<std::string> secrets = {kSecretKeyText, kLoginCode};
        const std::string hex = server->FieldKeyHex();
        const std::vector<std::uint8_t> key = HexBytes(hex);
        secrets.insert(Lower(hex));
        secrets.insert(Upper(hex));
        secrets.insert(std::string(key.begin(), key.end()));
        secrets.insert(Engine::Base64::Encode(key));
        for (const Backend::RecordedRequest& request : server->Requests()) {
            const std::string bearer = request.Header("Authorization");
            if (bearer.rfind("Bearer ", 0) == 0) secrets.insert(bearer.substr(7));
            const std::string refresh = ValueOf(request.body, "refreshToken");
            if (!refresh.empty()) secrets.insert(refresh);
            // The version check's body is the shipped game id, public, which the check logs as its payload.
            if (!request.body.empty() && request.path != VersionCheck::kPath) secrets.insert(request.body);
        }
        return secrets;
    }

    static mode_t Mode(const fs::path& path) {
        return static_cast<mode_t>(fs::symlink_status(path).permissions()) & 0777;
    }

    // The data folder and every folder in it are 0700, every file in it has no group or other bits; the
    // files found.
    std::vector<fs::path> ExpectOwnerOnly() const {
        std::vector<fs::path> files;
        EXPECT_EQ(Mode(dataFolder), 0700u) << dataFolder;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataFolder)) {
            if (entry.is_directory()) {
                EXPECT_EQ(Mode(entry.path()), 0700u) << entry.path();
                continue;
            }
            EXPECT_EQ(Mode(entry.path()) & 0077, 0u) << entry.path() << " is open to others";
            files.push_back(entry.path());
        }
        return files;
    }

    static inline std::unique_ptr<Backend::StandInServer> server;
    fs::path dataFolder;
    mode_t previousMask = 022;
    Engine::LogCapture everything;
};

TEST_F(SecretsAuditTest, AWholeSessionLeavesNoSecretInTheLogOrTheDataFolder) {
    // Opened with a launch link's code: the code login, then a logout through the panel.
    UrlLoginCode::SetCode(kLoginCode);
    StartAtTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([] {
        return SaveDataOnNetwork::IsReady() && Engine::PlatformServices::Http().InFlightCount() == 0;
    })) << Panel().feedbackText->text();
    LogOutThroughThePanel();
    ASSERT_FALSE(HasFatalFailure());

    // The key typed in, the progress loaded, the level won and its completion saved.
    TypeInto(*Panel().usernameInput, kUserName);
    TypeInto(*Panel().secretKeyInputField, kSecretKeyText);
    Tap(*Panel().loginButton);
    ASSERT_TRUE(PumpUntil([] {
        return !Panel().IsShown() && SaveDataOnNetwork::IsReady() &&
               Engine::PlatformServices::Http().InFlightCount() == 0;
    })) << Panel().feedbackText->text();
    // The stored login went to the credential files: owner-only while they hold it.
    const std::vector<fs::path> whileLoggedIn = ExpectOwnerOnly();
    EXPECT_TRUE(std::any_of(whileLoggedIn.begin(), whileLoggedIn.end(), [](const fs::path& file) {
        return file.parent_path().filename() == "credentials";
    })) << "the login was stored in the credential files";
    // Nothing else holds the key or the session while it lasts.
    for (const fs::path& file : whileLoggedIn) {
        if (file.parent_path().filename() == "credentials") continue;
        const std::string content = ReadAll(file);
        for (const std::string& secret : {std::string(kSecretKeyText), AuthSession::AccessToken()})
            EXPECT_EQ(content.find(secret), std::string::npos) << file << " holds " << secret;
    }
    LoadTheFixtureLevel();
    ASSERT_FALSE(HasFatalFailure());
    PlayTheFixtureLevelToAWin();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntilCompleteDeclineShows());
    Tap(*UIController::FindPage<UIComplete>()->noThanksButton);
    ASSERT_TRUE(PumpUntil([] {
        return !server->RequestsTo(SaveDataOnNetwork::kProgressPath).empty() &&
               Engine::PlatformServices::Http().InFlightCount() == 0;
    }));

    // A purchase with tokens (no page opens the shop yet, so its client is called as a page would).
    auto* store = Engine::GameObject::Create("Store")->AddComponent<AuditStore>();
    TokenShopManager::Init(store);
    ASSERT_TRUE(PumpUntil([] { return TokenShopManager::IsInitialized(); }));
    bool bought = false;
    Engine::Subscription purchased =
        TokenShopManager::OnPurchaseSuccess().Subscribe([&](ProductKeyType) { bought = true; });
    TokenShopManager::Purchase(ProductKeyType::GoldSmall, NetworkManager::Instance()->AccountId());
    ASSERT_TRUE(PumpUntil([&] { return bought && Engine::PlatformServices::Http().InFlightCount() == 0; }));
    StepSeconds(1.0);

    LogOutThroughThePanel();
    ASSERT_FALSE(HasFatalFailure());
    Engine::MainLoop::OrderlyQuit(tw().world());

    // What the session did reached the server.
    for (const char* path :
         {NetworkManager::kLegacyLoginPath, NetworkManager::kSessionLoginPath,
          SaveDataOnNetwork::kProgressPath, TokenShopManager::kPurchasePath, AuthSession::kLogoutPath})
        EXPECT_FALSE(server->RequestsTo(path).empty()) << path;
    ASSERT_TRUE(fs::is_directory(dataFolder));

    const std::set<std::string> secrets = Secrets();
    for (const Engine::LogRecord& record : everything.Records()) {
        for (const std::string& secret : secrets)
            EXPECT_EQ(record.text.find(secret), std::string::npos)
                << "the log holds a secret (" << secret.substr(0, 60) << "): " << record.text.substr(0, 300);
    }
    const std::vector<fs::path> files = ExpectOwnerOnly();
    for (const fs::path& file : files) {
        const std::string content = ReadAll(file);
        for (const std::string& secret : secrets)
            EXPECT_EQ(content.find(secret), std::string::npos)
                << file << " holds a secret (" << secret.substr(0, 60) << ")";
    }
    const auto named = [&](const char* name) {
        return std::any_of(files.begin(), files.end(),
                           [&](const fs::path& file) { return file.filename() == name; });
    };
    EXPECT_TRUE(named("save")) << "the audit searched the save";
    EXPECT_TRUE(named("preferences.json")) << "the audit searched the preferences";
}

}  // namespace
}  // namespace Virelo
