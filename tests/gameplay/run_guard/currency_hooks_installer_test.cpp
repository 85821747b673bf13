// The currency model reaching the game once the hooks are installed: reward points picked up in a level in
// progress fill the run guard's pool, and only a guest who is not logged in may drop the server caps.
#include "gameplay/run_guard/currency_hooks_installer.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/account_link/account_state.h"
#include "gameplay/progress/progress_test.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace GameplayTest {
namespace {

using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::LevelProgressGuard;

// Each test runs with the progress started and the hooks installed, then acts through
// CurrencyController alone, so a change in the guard's pool shows that the hooks carried it there.
class CurrencyHooksInstallerTest : public ProgressTest {
protected:
    void SetUp() override {
        Start();
        Virelo::CurrencyHooksInstaller::Install();
    }
};

TEST_F(CurrencyHooksInstallerTest, RewardPointsPickedUpInALevelInProgressReachTheLevelCashPool) {
    // The pool sums the pickups, 15 + 5 = 20, while the log line names the last amount and the
    // running total.
    CurrencyController::Add(CurrencyType::RewardPoints, 15);
    CurrencyController::Add(CurrencyType::RewardPoints, 5);
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 20);
    EXPECT_TRUE(
        log().Contains("[CurrencyController] Added 5 reward points during level. Total this level: 20"));

    CurrencyController::Add(CurrencyType::Money, 50);
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 20) << "money is not level cash";

    // Once the record says COMPLETE, the 9 points reach the balance (15 + 5 + 9 = 29) but not the
    // pool. The log is cleared because the earlier pickups already wrote "during level" lines.
    Record().SetStatus("COMPLETE");
    log().Clear();
    CurrencyController::Add(CurrencyType::RewardPoints, 9);
    EXPECT_EQ(LevelProgressGuard::LevelCash(), 20);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), 29) << "the balance still grows";
    EXPECT_FALSE(log().Contains("during level"));
}

TEST_F(CurrencyHooksInstallerTest, OnlyAGuestWhoIsNotLoggedInMayReleaseTheServerCaps) {
    // loggedIn and guest matter only when installed is true; without it no account state is
    // present at all.
    struct Case {
        bool installed, loggedIn, guest, released;
    };
    // An absent account must not count as a guest: of these rows only the installed, logged-out
    // guest lifts the cap.
    const Case cases[] = {{false, false, false, false},
                          {true, false, true, true},
                          {true, true, true, false},
                          {true, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "logged in " << c.loggedIn << ", guest " << c.guest);
        Virelo::AccountState::Install(c.installed ? std::make_shared<FixedAccount>(c.loggedIn, c.guest)
                                                  : nullptr);
        // Setting the server balance again puts the cap of 10 back, so the release in the second
        // row does not carry over into the third.
        CurrencyController::SetServerBalance(CurrencyType::Money, 10);
        CurrencyController::ReleaseServerCap(CurrencyType::Money);
        CurrencyController::SetAmount(CurrencyType::Money, 70);
        // The amount of 70 lies above the cap, so it reads 70 when the cap is released and 10 when
        // it still holds.
        EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), c.released ? 70 : 10);
    }
}

}  // namespace
}  // namespace GameplayTest
