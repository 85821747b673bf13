// The app's links to the account: the game flow's account and the progress record's account state both
// follow the network manager, and without one the player is offline.
#include <gtest/gtest.h>

#include "account/flow/account_links.h"
#include "account/network/network_manager.h"
#include "engine/core/game_object.h"
#include "gameplay/account_link/account_state.h"
#include "gameplay/flow/game_account.h"
#include "support/test_world.h"

namespace AccountTest {
namespace {

using AccountLinksTest = EngineTest::WorldTest;

TEST_F(AccountLinksTest, TheFlowAndTheRecordReadTheNetworkManager) {
    Virelo::AccountLinks::Install();
    const Virelo::IGameAccount& account = Virelo::GameAccount::Installed();
    EXPECT_FALSE(account.NetworkManagerExists());
    EXPECT_FALSE(account.IsGuest());
    EXPECT_FALSE(Virelo::AccountState::IsOnline());

    auto* manager = Engine::GameObject::Create("Network")->AddComponent<Virelo::NetworkManager>();
    manager->SetSession(false, true);
    EXPECT_TRUE(account.NetworkManagerExists());
    EXPECT_TRUE(account.IsGuest());
    EXPECT_TRUE(Virelo::AccountState::IsGuestNotLoggedIn());

    manager->SetSession(true, false);
    EXPECT_TRUE(Virelo::AccountState::IsOnline());
    EXPECT_TRUE(account.IsLoggedIn());
}

}  // namespace
}  // namespace AccountTest
