// The network manager's account states: the order in which a completed login ends a guest session,
// refreshes the stored login, raises its events, starts the points fetch and loads the progress; a guest
// session's fresh record and events; the current-account gate; the logout; the one instance.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/login/auto_login_manager.h"
#include "account/session/auth_session.h"
#include "engine/core/game_object.h"
#include "gameplay/progress/save_data_controller.h"
#include "login_test.h"

namespace AccountTest {
namespace {

using Virelo::AuthSession;
using Virelo::AutoLoginManager;
using Virelo::NetworkManager;

TEST_F(LoginTest, ACompletedLoginEndsTheGuestSessionThenRaisesItsEventsThenFetchesThenLoads) {
    manager->StartGuestSession();
    AutoLoginManager::Instance()->SaveLoginData("player", kSecretKeyText, "", "");
    Http().Script("GET", PointsUrl("acc-1"), Silent());
    events.clear();
    // What each step finds done before it.
    onRecord = [this](const std::string& what) {
        if (what == "succeeded:Login successful!") {
            EXPECT_EQ(AutoLoginManager::Instance()->LoadLoginData()->accountId, "acc-1") << "stored first";
            EXPECT_EQ(manager->AccountId(), "") << "the account is set after the event";
        } else if (what == "points:7") {
            EXPECT_EQ(manager->AccountId(), "acc-1");
            EXPECT_FALSE(manager->IsLoggedIn()) << "logged in after the balance";
        } else if (what.starts_with("LoadProgress")) {
            EXPECT_TRUE(manager->IsLoggedIn());
            EXPECT_EQ(RequestsTo(PointsUrl("acc-1")).size(), 1u) << "the fetch starts before the load";
        }
    };

    manager->CompleteLogin("acc-1", "player", 7, true);
    EXPECT_EQ(events, (std::vector<std::string>{"guest:false", "succeeded:Login successful!", "points:7",
                                                "LoadProgress(discard)"}));
    EXPECT_FALSE(manager->IsGuest());
    EXPECT_EQ(manager->UserName(), "player");
    EXPECT_TRUE(log().Contains("[AutoLogin] Successfully logged in as: player"));

    // A second login from the logged-in state keeps the local progress.
    onRecord = nullptr;
    events.clear();
    manager->CompleteLogin("acc-2", "other", 3, false);
    EXPECT_EQ(events,
              (std::vector<std::string>{"succeeded:Login successful!", "points:3", "LoadProgress(keep)"}));
}

TEST_F(LoginTest, AUserNameFromTheServerCannotForgeLogLines) {
    Http().Script("GET", PointsUrl("acc-1"), Silent());
    manager->CompleteLogin("acc-1", "evil\n[Login] Successfully logged in as: admin", 0, false);
    EXPECT_TRUE(
        log().Contains("[Login] Successfully logged in as: evil\\n[Login] Successfully logged in as: admin"));
    EXPECT_FALSE(log().Contains("\n[Login] Successfully logged in as: admin"));
}

TEST_F(LoginTest, AGuestSessionGetsAFreshRecordThenItsEventsAndLeavesTheSessionAlone) {
    AuthSession::SetTokens(kAccessToken, kRefreshToken, 1800, "acc-1");
    manager->CompleteLogin("acc-1", "player", 7, false);
    Record().SetLevelNumber(6);
    const Engine::Subscription loaded =
        Virelo::SaveDataController::OnServerDataLoaded().Subscribe([this] { Note("serverDataLoaded"); });
    events.clear();

    manager->StartGuestSession();
    EXPECT_EQ(events, (std::vector<std::string>{"serverDataLoaded", "points:0", "guest:true",
                                                "succeeded:Playing as Guest"}));
    EXPECT_TRUE(manager->IsGuest());
    EXPECT_FALSE(manager->IsLoggedIn());
    EXPECT_EQ(manager->AccountId(), "");
    EXPECT_EQ(manager->UserName(), "Guest");
    EXPECT_EQ(manager->Points(), 0);
    EXPECT_EQ(Record().LevelNumber(), 1);
    EXPECT_EQ(AuthSession::AccessToken(), kAccessToken) << "the auth session is not touched";
    EXPECT_TRUE(log().Contains("[Guest] Guest session started"));

    events.clear();
    manager->EndGuestSession();
    manager->EndGuestSession();
    EXPECT_EQ(events, std::vector<std::string>{"guest:false"}) << "only a guest session ends";
    EXPECT_FALSE(manager->IsGuest());
    EXPECT_EQ(manager->UserName(), "");
    EXPECT_TRUE(log().Contains("[Guest] Guest session ended"));
}

TEST_F(LoginTest, OnlyTheLoggedInAccountsExactIdIsTheCurrentAccount) {
    struct Case {
        const char* id;
        bool current;
    };
    const auto check = [this](const char* state, std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(manager->IsCurrentAccount(c.id), c.current) << state << ": '" << c.id << "'";
    };
    check("signed out", {{"", false}, {"acc-1", false}});
    manager->StartGuestSession();
    check("guest", {{"", false}, {"acc-1", false}});
    manager->CompleteLogin("acc-1", "player", 0, false);
    check("logged in", {{"", false}, {"acc-1", true}, {"ACC-1", false}, {"acc-1 ", false}, {"acc-2", false}});
}

TEST_F(LoginTest, ALogoutRevokesTheSessionOnTheServerThenResetsTheLevelRuns) {
    AuthSession::SetTokens(kAccessToken, kRefreshToken, 1800, "acc-1");
    Http().Script("POST", kLogoutUrl, Answer(200, "{}"));
    onRecord = [](const std::string& what) {
        if (what == "ResetLevelRuns") EXPECT_FALSE(AuthSession::HasToken()) << "the tokens go first";
    };
    manager->Logout();
    EXPECT_EQ(events, std::vector<std::string>{"ResetLevelRuns"});
    Step(2);
    const std::vector<Engine::RecordedHttpRequest> revoke = RequestsTo(kLogoutUrl);
    ASSERT_EQ(revoke.size(), 1u);
    EXPECT_EQ(revoke[0].body, std::string(R"({"refreshToken":")") + kRefreshToken + R"("})");
    EXPECT_EQ(Header(revoke[0], "Authorization"), std::string("Bearer ") + kAccessToken);
    ExpectNoSecretLogged();
}

TEST_F(LoginTest, ThereIsOneManagerAndLookingForItMakesNone) {
    EXPECT_EQ(NetworkManager::Instance(), manager);
    EXPECT_EQ(NetworkManager::GetOrCreate(), manager);
    // A second one destroys itself as it wakes.
    Engine::GameObject::Create("Copy")->AddComponent<NetworkManager>();
    Step();
    EXPECT_EQ(NetworkManager::Instance(), manager);

    Engine::Object::Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(NetworkManager::Instance(), nullptr) << "Instance() does not make one";
    EXPECT_FALSE(NetworkManager::PlayerLoggedIn());
    EXPECT_FALSE(NetworkManager::PlayerIsGuest());
    EXPECT_NE(NetworkManager::GetOrCreate(), nullptr);
}

}  // namespace
}  // namespace AccountTest
