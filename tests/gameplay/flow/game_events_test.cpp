// The process-wide events carry their arguments to every handler, and the earliest start-up stage leaves
// none of last run's handlers behind.
#include "gameplay/flow/game_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/startup_stages.h"
#include "engine/event/subscription.h"
#include "support/test_world.h"

namespace GameplayTest {
namespace {

using Virelo::GameEvents;
using GameEventsTest = EngineTest::WorldTest;

// Subscribes one recording handler to each of seven static events, raises them all, and compares
// the recorded lines with the arguments. It then runs the earliest start-up stage and raises the
// same events again, when nothing may be heard. Because the events outlive a single test, a
// handler left behind would otherwise write through a dangling reference to a finished test's
// vector.
TEST_F(GameEventsTest, CarryTheirArgumentsAndAreAllClearedAtTheEarliestStage) {
    std::vector<std::string> heard;
    // Declared after the vector the handlers write to, so it is destroyed first. It also holds the
    // subscriptions through the second round, so that silence there is due to the stage and not to
    // a handle going out of scope.
    std::vector<Engine::Subscription> subscriptions;
    subscriptions.push_back(GameEvents::OnLevelCompleted().Subscribe([&] { heard.push_back("completed"); }));
    subscriptions.push_back(GameEvents::OnPointsChanged().Subscribe(
        [&](int n) { heard.push_back("points " + std::to_string(n)); }));
    subscriptions.push_back(
        GameEvents::OnCashChanged().Subscribe([&](int n) { heard.push_back("cash " + std::to_string(n)); }));
    subscriptions.push_back(
        GameEvents::OnLoginSucceeded().Subscribe([&](const std::string& t) { heard.push_back("ok " + t); }));
    subscriptions.push_back(
        GameEvents::OnLoginFailed().Subscribe([&](const std::string& t) { heard.push_back("failed " + t); }));
    subscriptions.push_back(GameEvents::OnLoginRequested().Subscribe(
        [&](const std::string& t) { heard.push_back("asked " + t); }));
    subscriptions.push_back(GameEvents::OnGuestModeChanged().Subscribe(
        [&](bool guest) { heard.push_back(guest ? "guest" : "not guest"); }));

    const auto raiseAll = [] {
        GameEvents::OnLevelCompleted().Raise();
        GameEvents::OnPointsChanged().Raise(500);
        GameEvents::OnCashChanged().Raise(1000);
        GameEvents::OnLoginSucceeded().Raise("Login successful!");
        GameEvents::OnLoginFailed().Raise("Network error. Please check your connection.");
        GameEvents::OnLoginRequested().Raise("Tokens");
        GameEvents::OnGuestModeChanged().Raise(true);
    };
    raiseAll();
    // The whole vector is compared, so a handler that ran twice or out of order fails too.
    EXPECT_EQ(heard, (std::vector<std::string>{"completed", "points 500", "cash 1000", "ok Login successful!",
                                               "failed Network error. Please check your connection.",
                                               "asked Tokens", "guest"}));

    // Forgets the first round, so that whatever is found at the end came after the stage ran.
    heard.clear();
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    raiseAll();
    EXPECT_TRUE(heard.empty()) << ::testing::PrintToString(heard);
}

}  // namespace
}  // namespace GameplayTest
