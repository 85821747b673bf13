// The login panel as the player meets it at start, pressed and typed into through injected events: the
// version check's outcomes, the key checks made before anything is sent, the stored login's auto-login
// with its cancel and retry, and a guest's logout (on the fake HTTP client); then key and launch-link
// logins and a logout against the in-process stand-in backend over loopback TLS.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/deployment/deployment_settings.h"
#include "account/login/auto_login_manager.h"
#include "account/login/url_login_code.h"
#include "account/network/network_manager.h"
#include "account/progress/save_data_on_network.h"
#include "account/session/auth_session.h"
#include "account/shop/token_shop_manager.h"
#include "backend/stand_in_server.h"
#include "engine/core/game_object.h"
#include "engine/platform/fake_http_client.h"
#include "engine/platform/fake_link_opener.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game_start_test.h"
#include "gameplay/flow/game_events.h"
#include "screens/login/ui_login_panel.h"
#include "screens/login/version_check.h"
#include "stand_in_deployment.h"

namespace Virelo {
namespace {

using namespace std::chrono_literals;

constexpr const char* kBackend = "https://backend.test";
constexpr const char* kLegacy = "https://legacy.test";
// Host and path together, because RequestsTo compares whole URLs and the login's answers are
// scripted under this same string.
const std::string kSessionLoginUrl = std::string(kBackend) + NetworkManager::kSessionLoginPath;
constexpr const char* kNetworkFailure = "❌ Network error. Please check your connection.";

// Status 0 with a connection error means that no HTTP response came at all, unlike a server's
// refusal, which carries a status such as 426.
Engine::FakeHttpAnswer Failing() {
    return {.status = 0, .outcome = Engine::HttpOutcome::ConnectionError};
}

// Leaves the request pending, which holds the panel in the middle of a login so that a test can
// look at it and tap.
Engine::FakeHttpAnswer Silent() {
    return {.noAnswer = true};
}

class LoginPanelTest : public GameStartTest {
protected:
    void SetUp() override {
        DeploymentSettings::ApplyOverrides({.backendHost = kBackend, .legacyLoginHost = kLegacy});
    }
    void TearDown() override { UrlLoginCode::Clear(); }

    // Looked up anew on each call and dereferenced unchecked, so it is for use after a start
    // helper has succeeded.
    static UILoginPanel& Panel() { return *LoginPanel(); }
    static std::string Feedback() { return Panel().feedbackText->text(); }
    static std::string Caption(Engine::Button& button) {
        return button.gameObject()->GetComponentInChildren<Engine::Text>(true)->text();
    }

    // A press on the field, then the text typed.
    void TypeInto(Engine::InputField& field, const std::string& text) {
        // The press gives the field the focus, so the injected text goes there and not to a field
        // tapped earlier; the step after it lets the frame take the text in.
        Tap(field);
        Engine::Input::InjectText(text);
        Step();
    }

    // Counts requests as sent, answered or not: a login left pending by Silent() counts as 1, and
    // a retry after it makes 2.
    size_t RequestsTo(const std::string& url) {
        size_t count = 0;
        for (const Engine::RecordedHttpRequest& request : tw().platform().http->Requests())
            count += request.url == url ? 1 : 0;
        return count;
    }

    // Call it before the start helper, as the panel looks for a stored login when it comes up.
    static void StoreLogin(const std::string& name, const std::string& key) {
        AutoLoginManager::Instance()->SaveLoginData(name, key, "", "");
    }
};

struct VersionCase {
    // Becomes part of the test's name, so it must be unique and hold only characters that gtest
    // allows there.
    const char* name;
    // Pasted into the JSON without quotes, so it has to be a valid number: "2.0" is sent as the
    // number 2.0, which the message then writes as "2".
    const char* backendVersion;  // null: the check gets no answer
    const char* mismatchWord;    // null: the player is let in
    const char* shownVersion;    // the backend's version as the message writes it
};

class VersionCheckTest : public LoginPanelTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheckTest, AMatchOrAFailedCheckLetsThePlayerInAndAMismatchOpensTheUpdatePanel) {
    const VersionCase& c = GetParam();
    const std::string url = AuthSession::BackendUrl(VersionCheck::kPath);
    // The answer has to be scripted before the start, because the check goes out while the game
    // comes up. For "2.2" the body is {"success":true,"version":2.2}.
    if (c.backendVersion != nullptr) {
        AnswerTheVersionCheck(std::string(R"({"success":true,"version":)") + c.backendVersion + "}");
    } else {
        tw().platform().http->Script("POST", url, Failing());
    }
    StartAtTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());

    // The store page's catalog request goes first, as the game scene sets its pages up; then the check.
    const std::vector<Engine::RecordedHttpRequest>& sent = tw().platform().http->Requests();
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, AuthSession::BackendUrl(TokenShopManager::kCatalogPath));
    EXPECT_EQ(sent[1].url, url);
    // The whole body is compared, so a field added to the request fails here too.
    EXPECT_EQ(sent[1].body, R"({"gameId":")" + DeploymentSettings::GameId() + R"("})");
    Engine::GameObject* mismatch = Panel().versionCheckPanel.Get();
    if (c.mismatchWord == nullptr) {
        EXPECT_FALSE(mismatch->activeSelf());
        EXPECT_EQ(Feedback(), "✅ Ready to login");
        // The log line must appear exactly when the check went unanswered: both sides are true for
        // "Unanswered" and both false for "AFloatAwayFromOurs".
        EXPECT_EQ(log().Contains("Version check failed, but continuing game."), c.backendVersion == nullptr);
        // Shows that the player really gets past the panel, not just that the text says so.
        PassTheLoginPanel();
        return;
    }
    ASSERT_TRUE(mismatch->activeSelf());
    // The word describes the player's version and not the backend's: a backend at 2.2 makes our
    // 2.1 "older", and one at 2.0 makes it "higher".
    EXPECT_EQ(Panel().versionMessageText->text(),
              std::string("Version mismatch! Your version (2.1) is ") + c.mismatchWord +
                  " than the required version (" + c.shownVersion + "). Please update to continue playing.");
    EXPECT_FALSE(Panel().usernameInput->gameObject()->activeSelf());
    // Opening the store leaves the mismatch panel up, so the continue button can still be tapped
    // below.
    Tap(*Panel().updateButton);
    EXPECT_EQ(tw().platform().links->Opened(), std::vector<std::string>{DeploymentSettings::StoreLink()});
    EXPECT_EQ(Feedback(), "Opening store...");

    Tap(*Panel().continueButton);
    EXPECT_FALSE(mismatch->activeSelf());
    EXPECT_EQ(Feedback(), "Continuing with outdated version - some features may not work");
    PassTheLoginPanel();
}

// As a float, 2.1000001 is the next value above 2.1, so the first case passes only if the check
// allows a small difference; a plain equality test would report a mismatch. The lambda names the
// cases by their name field instead of by index.
INSTANTIATE_TEST_SUITE_P(Versions, VersionCheckTest,
                         ::testing::Values(VersionCase{"AFloatAwayFromOurs", "2.1000001", nullptr, nullptr},
                                           VersionCase{"Newer", "2.2", "older", "2.2"},
                                           VersionCase{"Older", "2.0", "higher", "2"},
                                           VersionCase{"Unanswered", nullptr, nullptr, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A login's answer can turn the version down as well: status 426 with this code has to bring back
// the panel that the version check uses.
TEST_F(LoginPanelTest, ALoginAnsweredUpdateRequiredReopensTheMismatchPanel) {
    tw().platform().http->Script("POST", kSessionLoginUrl,
                                 {.status = 426, .body = R"({"code":"UPDATE_REQUIRED"})"});
    StartAtTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    TypeInto(*Panel().usernameInput, "player");
    TypeInto(*Panel().secretKeyInputField, "918273");
    Tap(*Panel().loginButton);
    // One more frame, so that the login's answer has been handled before the panel is read.
    Step();
    ASSERT_TRUE(Panel().versionCheckPanel->activeSelf());
    EXPECT_EQ(Panel().versionMessageText->text(), AuthSession::kUpdateRequiredMessage);
    EXPECT_FALSE(Panel().IsVersionOk());
    EXPECT_FALSE(Panel().guestButton->gameObject()->activeSelf()) << "no way in but update or continue";
    // The feedback line and the mismatch panel carry different messages for the same answer.
    EXPECT_EQ(Feedback(), "❌ " + std::string(NetworkManager::kUpdateToLogInMessage));
}

// The checks run in order, username, then key, then the key's format, and each tap here gets one
// check further than the last.
TEST_F(LoginPanelTest, WhatIsTypedIsCheckedBeforeAnythingIsSentAndTheKeyIsMasked) {
    StartAtTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    Tap(*Panel().loginButton);
    EXPECT_EQ(Feedback(), "Please enter a username.");
    TypeInto(*Panel().usernameInput, "player");
    Tap(*Panel().loginButton);
    EXPECT_EQ(Feedback(), "Please enter a secret key.");
    // This is 2^32, one more than a 32-bit unsigned number can hold. It is all digits, so the
    // field accepts it and only the format check can refuse it; a parse that wrapped round would
    // read it as 0.
    TypeInto(*Panel().secretKeyInputField, "4294967296");
    // The text component holds what is drawn, one asterisk for each of the ten digits, while the
    // field keeps the real text.
    EXPECT_EQ(Panel().secretKeyInputField->textComponent->text(), "**********") << "the key is not shown";
    Tap(*Panel().loginButton);
    EXPECT_EQ(Feedback(), "Invalid secret key format.");
    EXPECT_EQ(RequestsTo(kSessionLoginUrl), 0u);
    EXPECT_FALSE(AutoLoginManager::Instance()->HasData());
}

TEST_F(LoginPanelTest, ATapDuringTheAutoLoginCancelsItAndForgetsTheStoredLogin) {
    StoreLogin("player", "918273");
    // With no answer the auto-login is still running when the start helper returns, which the
    // cancel needs.
    tw().platform().http->Script("POST", kSessionLoginUrl, Silent());
    StartAtTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Panel().IsAutoLoginRunning());
    EXPECT_EQ(Feedback(), "Auto-logging in as player...");
    // The field shows a placeholder, so the stored key itself never reaches the screen here.
    EXPECT_EQ(Panel().secretKeyInputField->text(), UILoginPanel::kStoredKeyPlaceholder);
    EXPECT_EQ(Caption(*Panel().loginButton), "Cancel Auto-Login");
    // The login button doubles as the cancel button, so it has to stay pressable while the
    // username field is locked.
    EXPECT_TRUE(Panel().loginButton->interactable);
    EXPECT_FALSE(Panel().usernameInput->interactable);

    Tap(*Panel().loginButton);
    EXPECT_FALSE(Panel().IsAutoLoginRunning());
    EXPECT_EQ(Feedback(), "Auto-login cancelled");
    EXPECT_FALSE(AutoLoginManager::Instance()->HasData());
    EXPECT_EQ(Panel().secretKeyInputField->text(), "");
    EXPECT_EQ(Caption(*Panel().loginButton), "Login");
    // The one request is the auto-login's own; cancelling must not send another with the same tap.
    EXPECT_EQ(RequestsTo(kSessionLoginUrl), 1u);
}

TEST_F(LoginPanelTest, ATransientAutoLoginFailureKeepsTheStoredLoginAndTheNextTapTriesAgain) {
    StoreLogin("player", "918273");
    // Answers to one URL are used up in the order scripted: the auto-login at the start fails, and
    // the retry then stays pending so it can be seen running.
    tw().platform().http->Script("POST", kSessionLoginUrl, Failing());
    tw().platform().http->Script("POST", kSessionLoginUrl, Silent());
    StartAtTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Panel().IsAutoLoginRunning());
    EXPECT_EQ(Feedback(), std::string(kNetworkFailure) + "\nTap Login to try again.");
    // A lost connection says nothing about whether the key is right, so the login is kept, unlike
    // after a cancel.
    EXPECT_TRUE(AutoLoginManager::Instance()->HasData());
    EXPECT_EQ(Panel().secretKeyInputField->text(), UILoginPanel::kStoredKeyPlaceholder);

    // Nothing is typed before this tap: with the placeholder still in the field, the retry uses
    // the stored login and counts as an auto-login again.
    Tap(*Panel().loginButton);
    EXPECT_TRUE(Panel().IsAutoLoginRunning());
    EXPECT_EQ(RequestsTo(kSessionLoginUrl), 2u);
}

TEST_F(LoginPanelTest, AGuestSignsUpThroughTheLinkAndLogsOutWithoutASave) {
    StartAtTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    Engine::GameObject* signUp = Engine::GameObject::Find("Sign Up Button");
    ASSERT_NE(signUp, nullptr);
    ASSERT_TRUE(signUp->activeInHierarchy()) << "shown to a guest";
    Tap(*signUp->GetComponent<Engine::Button>());
    EXPECT_EQ(tw().platform().links->Opened(), std::vector<std::string>{DeploymentSettings::SignUpUrl()});
    Engine::Button& logout = *Panel().logoutButton;
    EXPECT_EQ(logout.gameObject()->GetComponentInChildren<Engine::Text>()->color, Engine::Color::Black);

    // Drops the lines logged during the start, so the check for save lines below judges the logout
    // alone.
    log().Clear();
    Tap(logout);
    ASSERT_TRUE(Panel().logoutConfirmPanel->activeSelf());
    EXPECT_EQ(Panel().logoutMessageText->text(), "Exit guest mode?");
    Tap(*Panel().confirmLogoutButton);
    EXPECT_FALSE(Panel().logoutConfirmPanel->activeSelf());
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(Feedback(), "Guest session ended");
    EXPECT_FALSE(NetworkManager::PlayerIsGuest());
    // The pointer from before the logout is used again, as the button is only hidden.
    EXPECT_FALSE(signUp->activeSelf());
    EXPECT_FALSE(log().Contains("[SaveDataOnNetwork]")) << "a guest's logout saves nothing";
    // Leaving guest mode is local: no session is ended on the server.
    EXPECT_EQ(RequestsTo(std::string(kBackend) + AuthSession::kLogoutPath), 0u);
    const Engine::Color grey{0.4f, 0.4f, 0.4f, 1.0f};
    EXPECT_EQ(logout.gameObject()->GetComponentInChildren<Engine::Text>()->color, grey);
    EXPECT_EQ(logout.colors.normalColor, (Engine::Color{0.9f, 0.9f, 0.9f, 1.0f}));
}

// The same panel against our stand-in backend: real requests over loopback, waited for in bounded loops.
class LoginPanelStandInTest : public LoginPanelTest {
protected:
    static constexpr const char* kCode = "PLAY-7Q2X";

    // One server serves the whole suite, so what a test changes in an account is still there for
    // the next. The keys and the 500 points seeded here are the values that the tests type and
    // expect.
    static void SetUpTestSuite() {
        server = std::make_unique<Backend::StandInServer>();
        server->SeedAccount("player", 1234, 500);
        server->SeedAccount("trimmed", 123, 40);
        server->SeedCode(kCode, "player");
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        // The server outlives each test, so its record is emptied for the tests that compare the
        // requests by position.
        server->ClearRequests();
        UseStandInBackend(*server);
    }

    // Past the loading screen, and the version check answered.
    void StartAndCheck() {
        StartAtTheLoginPanel();
        // Without a panel the wait below would dereference nothing, so a failed start ends here.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PumpUntil([] { return Panel().IsVersionOk(); })) << Feedback();
    }

    static std::unique_ptr<Backend::StandInServer> server;
};

std::unique_ptr<Backend::StandInServer> LoginPanelStandInTest::server;

TEST_F(LoginPanelStandInTest, AKeyTypedInLogsInAndTheLogoutForgetsTheAccount) {
    StartAndCheck();
    ASSERT_FALSE(HasFatalFailure());
    TypeInto(*Panel().usernameInput, "player");
    TypeInto(*Panel().secretKeyInputField, "1234");
    Tap(*Panel().loginButton);
    // Readable right after the tap because the answer has to come over a real connection.
    EXPECT_EQ(Feedback(), "Logging in...");
    ASSERT_TRUE(PumpUntil([] { return !Panel().IsShown(); })) << Feedback();
    const NetworkManager& manager = *NetworkManager::Instance();
    EXPECT_TRUE(manager.IsLoggedIn());
    EXPECT_EQ(manager.UserName(), "player");
    EXPECT_EQ(manager.Points(), 500);
    EXPECT_EQ(Feedback(), "✅ " + std::string(NetworkManager::kLoginSucceededMessage));
    ASSERT_TRUE(UIController::IsPageVisible<UIMainMenu>());
    // The logout button takes its lit colours a frame after the menu shows.
    Step();
    EXPECT_EQ(Panel().logoutButton->colors.normalColor, Engine::Color::White) << "the logout button is lit";
    EXPECT_EQ(Panel().logoutButton->colors.pressedColor, (Engine::Color{0.6f, 0.6f, 0.6f, 1.0f}));

    std::vector<int> points;
    std::vector<int> cash;
    // Declared after the vectors that their handlers write to, so they are destroyed before them.
    Engine::Subscription pointsSeen =
        GameEvents::OnPointsChanged().Subscribe([&](int v) { points.push_back(v); });
    Engine::Subscription cashSeen = GameEvents::OnCashChanged().Subscribe([&](int v) { cash.push_back(v); });
    Tap(*Panel().logoutButton);
    EXPECT_EQ(Panel().logoutMessageText->text(), "Confirm Logout?");
    Tap(*Panel().confirmLogoutButton);
    // A progress load that ended before the tap makes the logout wait for the last save's answer.
    ASSERT_TRUE(PumpUntil([] { return Feedback() == "Logged out successfully"; })) << Feedback();
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_FALSE(manager.IsLoggedIn());
    EXPECT_EQ(manager.AccountId(), "");
    EXPECT_EQ(manager.UserName(), "");
    EXPECT_EQ(manager.Points(), 0);
    EXPECT_FALSE(AuthSession::HasToken());
    EXPECT_FALSE(AutoLoginManager::Instance()->HasData());
    // Only the last value told matters: listeners must end at 0, whatever was announced on the
    // way.
    EXPECT_EQ(points.back(), 0);
    EXPECT_EQ(cash.back(), 0);
    EXPECT_EQ(Panel().usernameInput->text(), "");
}

// The logout's save goes out with the session's token, and only then is the session ended on the server.
TEST_F(LoginPanelStandInTest, TheLogoutSendsTheLastSaveWithTheTokenBeforeEndingTheSession) {
    StartAndCheck();
    ASSERT_FALSE(HasFatalFailure());
    TypeInto(*Panel().usernameInput, "player");
    TypeInto(*Panel().secretKeyInputField, "1234");
    Tap(*Panel().loginButton);
    // Waiting for the saved progress too makes the logout take the path with a last save; a tap
    // before that could skip it.
    ASSERT_TRUE(PumpUntil([] { return !Panel().IsShown() && SaveDataOnNetwork::IsReady(); })) << Feedback();
    // Copied now, because the logout clears the token and the save's header is compared with it
    // afterwards.
    const std::string token = AuthSession::AccessToken();
    ASSERT_FALSE(token.empty());
    // Leaves out the login's and the progress load's requests, so the list below holds the
    // logout's alone.
    server->ClearRequests();

    Tap(*Panel().logoutButton);
    Tap(*Panel().confirmLogoutButton);
    EXPECT_TRUE(AuthSession::HasToken()) << "the session lasts until the save has been answered";
    EXPECT_NE(Feedback(), "Logged out successfully");
    ASSERT_TRUE(PumpUntil([] { return Feedback() == "Logged out successfully"; })) << Feedback();
    // The feedback can change before the logout request has reached the server, so its arrival is
    // waited for separately.
    ASSERT_TRUE(PumpUntil([] { return !server->RequestsTo("/api/v2/shooter/auth/logout").empty(); }));
    const std::vector<Backend::RecordedRequest> requests = server->Requests();
    std::vector<std::string> paths;
    for (const Backend::RecordedRequest& request : requests)
        paths.push_back(request.path);
    // Comparing the full list checks the order and that nothing else was sent, and makes
    // requests[0] below valid.
    ASSERT_EQ(paths, (std::vector<std::string>{"/api/v2/shooter/progress", "/api/v2/shooter/auth/logout"}));
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer " + token);
    EXPECT_FALSE(NetworkManager::Instance()->IsLoggedIn());
}

TEST_F(LoginPanelStandInTest, AKeyWithBlanksAroundItLogsInAndIsStoredTrimmed) {
    StartAndCheck();
    ASSERT_FALSE(HasFatalFailure());
    TypeInto(*Panel().usernameInput, "trimmed");
    // The field takes digits only when typed; blanks come with text put in whole, as a paste would.
    Panel().secretKeyInputField->SetText("  123 ");
    Tap(*Panel().loginButton);
    ASSERT_TRUE(PumpUntil([] { return !Panel().IsShown(); })) << Feedback();
    EXPECT_EQ(NetworkManager::Instance()->UserName(), "trimmed");
    const auto stored = AutoLoginManager::Instance()->LoadLoginData();
    ASSERT_TRUE(stored.has_value());
    // The stored key must be the trimmed "123" and not "  123 ", since later auto-logins send what
    // is stored.
    EXPECT_EQ(stored->secretKey, "123");
}

TEST_F(LoginPanelStandInTest, ALaunchLinkCodeHidesTheFieldsAndLogsInOnceTheVersionIsChecked) {
    // Set before the start, so the panel comes up already knowing of the code.
    UrlLoginCode::SetCode(kCode);
    StartAtTheLoginPanel();
    ASSERT_FALSE(HasFatalFailure());
    // No tap is made: the login has to follow from the version check's answer by itself.
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::PlayerLoggedIn(); })) << Feedback();
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(Panel().usernameInput->gameObject()->activeSelf());
    EXPECT_FALSE(Panel().secretKeyInputField->gameObject()->activeSelf());
    EXPECT_TRUE(Panel().loginButton->gameObject()->activeSelf());
    // After the store page's catalog request, made as the game scene sets its pages up.
    const std::vector<Backend::RecordedRequest> sent = server->Requests();
    // At least three and not exactly three, as requests that follow the login may already have
    // arrived; only the order of the first three is fixed.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0].path, TokenShopManager::kCatalogPath);
    EXPECT_EQ(sent[1].path, VersionCheck::kPath);
    EXPECT_EQ(sent[2].path, NetworkManager::kLegacyLoginPath)
        << "the code goes out once the version is checked";
}

}  // namespace
}  // namespace Virelo
