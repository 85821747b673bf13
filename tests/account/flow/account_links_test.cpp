// The app's links to the account: the game flow's account and the progress record's account state both
// follow the network manager, and without one the player is offline.
#include <gtest/gtest.h>

#include "account/flow/account_links.h"
#include "account/level_runs/level_runs.h"
#include "account/network/network_manager.h"
#include "gameplay/account_link/account_state.h"
#include "gameplay/flow/game_account.h"
#include "gameplay/progress/progress_test.h"

namespace AccountTest {
namespace {

// A guest session starts from a fresh record, so the currencies and upgrades are in place.
class AccountLinksTest : public GameplayTest::ProgressTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(AccountLinksTest, TheFlowAndTheRecordReadTheNetworkManager) {
    Virelo::AccountLinks::Install();
    const Virelo::IGameAccount& account = Virelo::GameAccount::Installed();
    EXPECT_FALSE(account.NetworkManagerExists());
    EXPECT_FALSE(account.IsGuest());
    EXPECT_FALSE(Virelo::AccountState::IsOnline());

    Virelo::NetworkManager* manager = Virelo::NetworkManager::GetOrCreate();
    manager->StartGuestSession();
    EXPECT_TRUE(account.NetworkManagerExists());
    EXPECT_TRUE(account.IsGuest());
    EXPECT_TRUE(Virelo::AccountState::IsGuestNotLoggedIn());

    manager->CompleteLogin("acc-1", "player", 0, false);
    EXPECT_FALSE(account.IsGuest());
    EXPECT_TRUE(Virelo::AccountState::IsOnline());
    EXPECT_TRUE(account.IsLoggedIn());
}

TEST_F(AccountLinksTest, ALogoutEndsTheLevelRunsThroughTheLinks) {
    Virelo::AccountLinks::Install();
    Virelo::LevelRuns::OnLevelStarted(4);
    const int generation = Virelo::LevelRuns::Generation();
    Virelo::NetworkManager::GetOrCreate()->Logout();
    EXPECT_EQ(Virelo::LevelRuns::Generation(), generation + 1);
    EXPECT_EQ(Virelo::LevelRuns::CurrentLevel(), 0);
    EXPECT_FALSE(Virelo::LevelRuns::CurrentRunId().has_value());
}

}  // namespace
}  // namespace AccountTest
