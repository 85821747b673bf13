// A guest who touches an account-only feature asks for the login panel with the reason.
#include "account/login/guest_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/flow/game_events.h"
#include "support/test_world.h"

namespace AccountTest {
namespace {

using GuestProfileTest = EngineTest::WorldTest;

TEST_F(GuestProfileTest, ALoginRequestLogsAndRaisesTheReason) {
    std::vector<std::string> reasons;
    const Engine::Subscription requested = Virelo::GameEvents::OnLoginRequested().Subscribe(
        [&](const std::string& reason) { reasons.push_back(reason); });
    Virelo::GuestProfile::RequestLogin("Log in to buy tokens");
    EXPECT_EQ(reasons, std::vector<std::string>{"Log in to buy tokens"});
    EXPECT_TRUE(log().Contains("[GuestProfile] Login requested: Log in to buy tokens"));
}

}  // namespace
}  // namespace AccountTest
