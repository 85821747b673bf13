// The stored last login: the record's five keys in the preferences with its secrets only in the credential
// store, the 30 days it stays valid, damaged records, refreshes by a login, clearing, and a credential
// store that refuses to keep the secrets. No secret ever reaches the log.
#include "account/login/auto_login_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/fake_credential_store.h"
#include "engine/platform/fake_local_clock.h"
#include "engine/platform/fake_preferences.h"
#include "support/test_world.h"

namespace AccountTest {
namespace {

using namespace std::chrono_literals;
using Virelo::AutoLoginData;
using Virelo::AutoLoginManager;

// The fake clock's start, 2025-01-01 12:00 UTC, in .NET ticks.
constexpr int64_t kStartTicks = 638713296000000000;
constexpr const char* kKey = AutoLoginManager::kPreferencesKey;

class AutoLoginManagerTest : public EngineTest::WorldTest {
protected:
    AutoLoginManager& Manager() { return *AutoLoginManager::Instance(); }
    Engine::FakePreferences& Preferences() { return *tw().platform().preferences; }
    Engine::FakeCredentialStore& Credentials() { return *tw().platform().credentials; }
    std::string StoredRecord() { return Preferences().GetString(kKey); }
    bool SavedToDisk() { return Preferences().SavedValues().contains(kKey); }
};

TEST_F(AutoLoginManagerTest, TheRecordKeepsItsFiveKeysWithTheSecretsOnlyInTheCredentialStore) {
    Manager().SaveLoginData("player", "1234", "acc-1", "");
    EXPECT_TRUE(Manager().HasData());
    EXPECT_EQ(StoredRecord(), R"({"username":"player","secretKey":"","accountId":"acc-1","loginCode":"",)"
                              R"("loginTimestamp":638713296000000000})");
    EXPECT_TRUE(SavedToDisk());
    EXPECT_EQ(Credentials().Load(AutoLoginManager::kSecretKeyCredential), "1234");
    EXPECT_EQ(Credentials().Load(AutoLoginManager::kLoginCodeCredential), std::nullopt);
    EXPECT_TRUE(log().Contains("[AutoLogin] Auto-login data saved for user: player"));

    const std::optional<AutoLoginData> loaded = Manager().LoadLoginData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->username, "player");
    EXPECT_EQ(loaded->secretKey, "1234");
    EXPECT_EQ(loaded->accountId, "acc-1");
    EXPECT_FALSE(loaded->HasLoginCode());
    EXPECT_EQ(loaded->loginTimestamp, kStartTicks);

    // A code login that follows leaves no key behind.
    Manager().SaveLoginData("", "", "", "PLAY-1234");
    const std::optional<AutoLoginData> code = Manager().LoadLoginData();
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->loginCode, "PLAY-1234");
    EXPECT_EQ(code->secretKey, "");
    EXPECT_EQ(StoredRecord().find("PLAY-1234"), std::string::npos);
    EXPECT_FALSE(log().Contains("PLAY-1234"));
}

TEST_F(AutoLoginManagerTest, ARecordStaysValidForThirtyDays) {
    struct Case {
        std::chrono::seconds age;
        bool used;
    };
    for (const Case& c : {Case{29 * 24h, true}, Case{30 * 24h, true}, Case{30 * 24h + 1s, false}}) {
        SCOPED_TRACE(c.age.count());
        tw().platform().clock->Set(Engine::FakeLocalClock().Now());
        Manager().SaveLoginData("player", "1234", "acc-1", "");
        log().Clear();
        tw().platform().clock->Advance(c.age);

        EXPECT_EQ(Manager().LoadLoginData().has_value(), c.used);
        EXPECT_EQ(Manager().HasData(), c.used);
        EXPECT_EQ(Credentials().Load(AutoLoginManager::kSecretKeyCredential).has_value(), c.used);
        EXPECT_EQ(log().Contains("[AutoLogin] Auto-login data expired, clearing..."), !c.used);
        EXPECT_EQ(log().Contains("[AutoLogin] Auto-login data cleared"), !c.used);
    }

    // The earliest stamp a record can hold is long expired, not an overflow.
    Preferences().SetString(kKey, R"({"username":"zed","loginTimestamp":-9223372036854775808})");
    log().Clear();
    EXPECT_EQ(Manager().LoadLoginData(), std::nullopt);
    EXPECT_TRUE(log().Contains("[AutoLogin] Auto-login data expired, clearing..."));
}

TEST_F(AutoLoginManagerTest, ADamagedRecordIsClearedWithTheFailureButNotTheRecordInTheLog) {
    struct Case {
        const char* record;
        const char* failure;
    };
    for (const Case& c : {
             Case{"{\"username\":\"zed\",", "the record is not a JSON object"},
             Case{"[\"zed\"]", "the record is not a JSON object"},
             Case{R"({"username":"zed","accountId":"a"})",
                  "the field loginTimestamp is missing or not an integer"},
             Case{R"({"username":"zed","loginTimestamp":"soon"})",
                  "the field loginTimestamp is missing or not an integer"},
             Case{R"({"username":"zed","loginTimestamp":18446744073709551615})",
                  "the field loginTimestamp is missing or not an integer"},
             Case{R"({"username":7,"loginTimestamp":638713296000000000})",
                  "the field username is not a text"},
         }) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(Credentials().Store(AutoLoginManager::kSecretKeyCredential, "1234").ok);
        Preferences().SetString(kKey, c.record);
        log().Clear();

        EXPECT_EQ(Manager().LoadLoginData(), std::nullopt);
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                                   std::string("[AutoLogin] Error loading auto-login data: ") + c.failure));
        EXPECT_FALSE(log().Contains("zed"));
        EXPECT_FALSE(Manager().HasData());
        EXPECT_EQ(Credentials().Load(AutoLoginManager::kSecretKeyCredential), std::nullopt);
    }
}

TEST_F(AutoLoginManagerTest, ALoginRefreshesTheStoredRecordAndNothingWithoutOne) {
    Manager().UpdateStoredLogin("acc-1", "player");
    EXPECT_FALSE(Manager().HasData());

    Manager().SaveLoginData("player", "1234", "", "");
    tw().platform().clock->Advance(29 * 24h);
    Manager().UpdateStoredLogin("acc-9", "");
    tw().platform().clock->Advance(29 * 24h);
    const std::optional<AutoLoginData> refreshed = Manager().LoadLoginData();
    ASSERT_TRUE(refreshed.has_value()) << "the refresh restarted the thirty days";
    EXPECT_EQ(refreshed->accountId, "acc-9");
    EXPECT_EQ(refreshed->username, "player") << "an empty name keeps the stored one";
    EXPECT_EQ(refreshed->secretKey, "1234");

    Manager().UpdateStoredLogin("acc-9", "Player Two");
    EXPECT_EQ(Manager().LoadLoginData()->username, "Player Two");
}

TEST_F(AutoLoginManagerTest, ClearingDeletesTheRecordAndItsSecretsAndSavesThePreferences) {
    Manager().SaveLoginData("", "", "", "PLAY-1234");
    ASSERT_TRUE(SavedToDisk());
    Manager().ClearData();
    EXPECT_FALSE(Manager().HasData());
    EXPECT_FALSE(SavedToDisk());
    EXPECT_EQ(Credentials().Load(AutoLoginManager::kLoginCodeCredential), std::nullopt);
    EXPECT_TRUE(log().Contains("[AutoLogin] Auto-login data cleared"));
    EXPECT_EQ(Manager().LoadLoginData(), std::nullopt);
}

TEST_F(AutoLoginManagerTest, ACredentialStoreThatRefusesTheSecretsLeavesNoRecord) {
    Manager().SaveLoginData("player", "1234", "acc-1", "");
    Credentials().FailStores(true, "the keyring is locked");
    log().Clear();

    Manager().SaveLoginData("other", "98765", "", "");
    EXPECT_FALSE(Manager().HasData()) << "neither the new record nor the old one is kept";
    EXPECT_EQ(Credentials().Load(AutoLoginManager::kSecretKeyCredential), std::nullopt);
    EXPECT_FALSE(SavedToDisk());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "[AutoLogin] Could not keep the login credentials: the keyring is locked"));
    EXPECT_FALSE(log().Contains("98765"));
    EXPECT_FALSE(log().Contains("Auto-login data saved"));
}

// Records the logins TryAutoLogin starts.
class RecordingClient final : public Virelo::IAutoLoginClient {
public:
    void LoginWithCode(const std::string& code, bool autoLogin) override {
        calls.push_back("code " + code + (autoLogin ? " auto" : ""));
    }
    void AutoLogin(const std::string& userName, int secretKey) override {
        calls.push_back("key " + userName + " " + std::to_string(secretKey));
    }
    std::vector<std::string> calls;
};

TEST_F(AutoLoginManagerTest, TryingAnAutoLoginStartsTheLoginTheStoredRecordHolds) {
    struct Case {
        const char* name;
        const char* secretKey;
        const char* loginCode;
        std::vector<std::string> calls;
        bool kept;
    };
    const Case cases[] = {
        {"code", "", "PLAY-1234", {"code PLAY-1234 auto"}, true},
        {"key", "1234", "", {"key player 1234"}, true},
        {"keyWithBlanks", " 1234 ", "", {"key player 1234"}, true},
        {"keyNotAnInt", "12a4", "", {}, false},
        {"keyBeyondInt", "99999999999", "", {}, false},
        {"noKey", "", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manager().SaveLoginData("player", c.secretKey, "acc-1", c.loginCode);
        log().Clear();
        RecordingClient client;
        Manager().TryAutoLogin(client);
        EXPECT_EQ(client.calls, c.calls);
        EXPECT_EQ(Manager().HasData(), c.kept);
        EXPECT_TRUE(log().Contains("[AutoLogin] Attempting auto-login for user: player"));
        EXPECT_EQ(log().Contains(Engine::LogLevel::Error,
                                 "[AutoLogin] Invalid secret key format in auto-login data"),
                  !c.kept);
        EXPECT_FALSE(log().Contains("PLAY-1234"));
        EXPECT_FALSE(log().Contains("1234"));
    }
}

TEST_F(AutoLoginManagerTest, WithoutAUsableRecordNoAutoLoginStarts) {
    RecordingClient client;
    Manager().TryAutoLogin(client);
    EXPECT_TRUE(log().Contains("[AutoLogin] No auto-login data available"));

    Manager().SaveLoginData("player", "1234", "acc-1", "");
    tw().platform().clock->Advance(31 * 24h);
    Manager().TryAutoLogin(client);
    EXPECT_TRUE(client.calls.empty()) << "an expired record starts nothing";
    EXPECT_FALSE(log().Contains("Attempting auto-login"));
}

}  // namespace
}  // namespace AccountTest
