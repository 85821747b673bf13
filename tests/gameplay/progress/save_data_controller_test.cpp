// The progress record: its snapshot of the saved level, money and upgrades, the status and result texts,
// the level number, cash, rewards and the start of a new level.
#include "gameplay/progress/save_data_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/key_hash.h"
#include "gameplay/account_link/account_state.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/progress/progress_test.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace GameplayTest {
namespace {

using Engine::LogLevel;
using Virelo::CurrencyController;
using Virelo::CurrencyType;
using Virelo::LevelProgressGuard;
using Virelo::LevelResult;
using Virelo::Upgrades::UpgradeType;

constexpr int kIntMax = std::numeric_limits<int>::max();

class SaveDataControllerTest : public ProgressTest {};

TEST_F(SaveDataControllerTest, TheRecordTakesASnapshotWhenItStarts) {
    // The saved values differ from the starting ones, so each read can be told apart: index 4 is
    // level 5, 250 replaces 120, Damage level 2 is worth 3 and PlayerHealth level 1 is worth 14.
    // FireRate has no container and stays at its first value, 2.
    Start({{LevelNumberHash(), R"({"levelNumber":4})"},
           {Engine::KeyHash("currency:0"), R"({"amount":250})"},
           {Engine::KeyHash("upgrades:Damage"), R"({"upgradeLevel":2})"},
           {Engine::KeyHash("upgrades:PlayerHealth"), R"({"upgradeLevel":1})"}});
    // Taken before Step to show that creating the record reads nothing: its cash is its own
    // default of 100, neither the saved 250 nor the database's 120.
    Virelo::SaveDataController& record = Record();
    EXPECT_EQ(record.LevelNumber(), 1) << "the defaults until it starts";
    EXPECT_EQ(record.CashAmount(), 100);
    Step();

    EXPECT_EQ(record.LevelNumber(), 5);
    EXPECT_EQ(record.CashAmount(), 250);
    EXPECT_EQ(record.Rewards(), 0) << "no level is loaded";
    EXPECT_FLOAT_EQ(record.DamageValue(), 3.0f);
    EXPECT_FLOAT_EQ(record.FireRateValue(), 2.0f);
    EXPECT_EQ(record.HealthValue(), 14);
    EXPECT_EQ(record.Status(), "IN_PROGRESS");
    EXPECT_EQ(record.Result(), LevelResult::NONE);
}

// The values kept, 1, 2 and 10, equal the first entries of kUpgrades, so they alone could not tell
// a missing upgrade from one at level 0. The warnings make the difference.
TEST_F(SaveDataControllerTest, MissingUpgradesLeaveTheirValuesWithAWarning) {
    Start({}, nullptr);
    Record();
    Step();
    const std::vector<std::string> warnings = log().Lines(LogLevel::Warning);
    // Looks for each line anywhere in the list, so other warnings do not fail the test.
    for (const char* line :
         {"Damage upgrade not found.", "FireRate upgrade not found.", "Health upgrade not found."})
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), line), warnings.end()) << line;
    EXPECT_FLOAT_EQ(Record().DamageValue(), 1.0f);
    EXPECT_FLOAT_EQ(Record().FireRateValue(), 2.0f);
    EXPECT_EQ(Record().HealthValue(), 10);
}

TEST_F(SaveDataControllerTest, BeforeTheSaveAndTheCurrenciesAreLoadedTheRecordKeepsItsValues) {
    // Start is left out on purpose. The cash change is refused and the amount stays at 100, while
    // the level number still changes in the record itself, until RefreshLevelNumber replaces the 4
    // with 1.
    Virelo::SaveDataController& record = Record();
    Step();
    record.SetCash(5);
    record.SetLevelNumber(4);
    EXPECT_EQ(record.CashAmount(), 100);
    EXPECT_EQ(record.LevelNumber(), 4);
    EXPECT_EQ(record.RefreshLevelNumber(), 1) << "no save object: level 1";
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "[SaveDataController] Currencies are not initialised - SetCash(5) ignored"));
}

TEST_F(SaveDataControllerTest, UpgradeValuesAreRoundedAsTheServerExpects) {
    // Damage to 2 places and fire rate to 1, halves away from zero on the float's exact value; health to
    // an integer, halves to even.
    Start({}, R"({"upgrades": [
        {"type": "FloatUpgrade", "upgradeType": "Damage", "upgrades": [
            {"price": 0, "currencyType": "Money", "value": 1.125}, {"price": 0, "currencyType": "Money", "value": 1.005},
            {"price": 0, "currencyType": "Money", "value": -1.125}]},
        {"type": "FloatUpgrade", "upgradeType": "FireRate", "upgrades": [
            {"price": 0, "currencyType": "Money", "value": 2.25}, {"price": 0, "currencyType": "Money", "value": 2.35},
            {"price": 0, "currencyType": "Money", "value": -0.25}]},
        {"type": "FloatUpgrade", "upgradeType": "PlayerHealth", "upgrades": [
            {"price": 0, "currencyType": "Money", "value": 2.5}, {"price": 0, "currencyType": "Money", "value": 3.5},
            {"price": 0, "currencyType": "Money", "value": 1e12}]}
    ]})");
    struct Case {
        int stage;
        float damage, fireRate;
        int health;
    };
    // Stage 0 holds exact halves: 1.125 gives 1.13, 2.25 gives 2.3, and 2.5 goes to the even 2. At
    // stage 1 the floats nearest 1.005 and 2.35 lie just below the half, so they give 1.0 and 2.3,
    // while 3.5 goes to 4. Stage 2 shows that negative halves move away from zero and that a
    // health of 1e12 is held at the largest int.
    const Case cases[] = {{0, 1.13f, 2.3f, 2}, {1, 1.0f, 2.3f, 4}, {2, -1.13f, -0.3f, kIntMax}};
    for (const Case& c : cases) {
        for (const UpgradeType type : {UpgradeType::Damage, UpgradeType::FireRate, UpgradeType::PlayerHealth})
            Upgrade(type)->SetUpgradeLevel(c.stage);
        // Snapshot is called directly so that each stage is read again without a new start of the
        // record.
        Record().Snapshot();
        EXPECT_FLOAT_EQ(Record().DamageValue(), c.damage) << "stage " << c.stage;
        EXPECT_FLOAT_EQ(Record().FireRateValue(), c.fireRate) << "stage " << c.stage;
        EXPECT_EQ(Record().HealthValue(), c.health) << "stage " << c.stage;
    }
}

TEST_F(SaveDataControllerTest, OnlyTheTwoExactStatusTextsAreStored) {
    Start();
    struct Case {
        const char* text;
        const char* stored;
        bool warned;
    };
    // The match is case-sensitive. The third row sets COMPLETE again, so that the invalid text
    // after it visibly changes the status instead of leaving it at IN_PROGRESS.
    const Case cases[] = {{"COMPLETE", "COMPLETE", false},
                          {"IN_PROGRESS", "IN_PROGRESS", false},
                          {"COMPLETE", "COMPLETE", false},
                          {"complete", "IN_PROGRESS", true},
                          {"", "IN_PROGRESS", true}};
    for (const Case& c : cases) {
        // Without the clear, the message of an earlier row could satisfy a later one, as COMPLETE
        // appears twice.
        log().Clear();
        Record().SetStatus(c.text);
        EXPECT_EQ(Record().Status(), c.stored) << "'" << c.text << "'";
        if (c.warned) {
            EXPECT_TRUE(
                log().Contains(LogLevel::Warning, std::string("[SaveDataController] Invalid status '") +
                                                      c.text + "', defaulting to IN_PROGRESS"));
        } else {
            EXPECT_TRUE(log().Contains(std::string("[SaveDataController] Game status set to: ") + c.text));
        }
    }
}

TEST_F(SaveDataControllerTest, AResultMovesTheStatusExceptNone) {
    Start();
    Virelo::SaveDataController& record = Record();
    // WIN comes first so that the status is no longer IN_PROGRESS and NONE has something to keep.
    // NONE still replaces the result and the ad flag; only the status is left as it was.
    record.SetLevelResult(LevelResult::WIN, false);
    EXPECT_EQ(record.Status(), "COMPLETE");
    record.SetLevelResult(LevelResult::NONE, true);
    EXPECT_EQ(record.Status(), "COMPLETE") << "NONE keeps the status";
    EXPECT_EQ(record.Result(), LevelResult::NONE);
    EXPECT_TRUE(record.AdWatched());
    EXPECT_TRUE(
        log().Contains("[SaveDataController] Level result set to: NONE, Status: COMPLETE, Ad watched: True"));
    record.SetLevelResult(LevelResult::LOSS, false);
    EXPECT_EQ(record.Status(), "IN_PROGRESS");
    EXPECT_EQ(record.Result(), LevelResult::LOSS);
    EXPECT_TRUE(log().Contains(
        "[SaveDataController] Level result set to: LOSS, Status: IN_PROGRESS, Ad watched: False"));
}

TEST_F(SaveDataControllerTest, ANewLevelClearsTheResultAndEmptiesTheCashPool) {
    Start();
    Virelo::SaveDataController& record = Record();
    // Cash, status, result, ad flag and saved mark are all moved off their starting values first,
    // otherwise the checks after StartNewLevel would pass without any reset. The collected cash
    // sits in the run guard, and CashCollected reads it from there.
    LevelProgressGuard::AddLevelCash(30);
    record.SetLevelResult(LevelResult::WIN, true);
    record.MarkSavedThisSession();
    record.StartNewLevel();

    EXPECT_EQ(record.Status(), "IN_PROGRESS");
    EXPECT_EQ(record.Result(), LevelResult::NONE);
    EXPECT_FALSE(record.AdWatched());
    EXPECT_FALSE(record.SavedThisSession());
    EXPECT_EQ(Virelo::SaveDataController::CashCollected(), 0);
    EXPECT_TRUE(log().Contains("[SaveDataController] Resetting level cash collection from 30 to 0"));
    EXPECT_TRUE(log().Contains(
        "[SaveDataController] Started new level - Status: IN_PROGRESS, Cash collected reset to 0"));
}

TEST_F(SaveDataControllerTest, TheLevelNumberIsStoredAsAnIndexAndAnnouncedInOrder) {
    Start();
    std::vector<std::string> heard;
    // Both listeners write into one list, so the comparison below also fixes their order: the
    // event comes first, then the levelChanged query.
    const Engine::Subscription subscription = Virelo::SaveDataController::OnLevelNumberChanged().Subscribe(
        [&](int n) { heard.push_back("event " + std::to_string(n)); });
    Virelo::ProgressQueries::Installed().levelChanged = [&] { heard.emplace_back("level changed"); };

    struct Case {
        int n, index, levelNumber;
    };
    // The index is the level minus one, and anything below level 1 counts as 1, so -6 is stored as
    // 0. The first three rows all end at level 1 and are still announced each time. The largest
    // int is stored as one less, without overflow.
    const Case cases[] = {{0, 0, 1}, {-6, 0, 1}, {1, 0, 1}, {7, 6, 7}, {kIntMax, kIntMax - 1, kIntMax}};
    for (const Case& c : cases) {
        heard.clear();
        Record().SetLevelNumber(c.n);
        EXPECT_EQ(StoredLevel()->LevelNumber(), c.index) << "n " << c.n;
        EXPECT_EQ(Record().LevelNumber(), c.levelNumber) << "n " << c.n;
        EXPECT_EQ(heard,
                  (std::vector<std::string>{"event " + std::to_string(c.levelNumber), "level changed"}));
    }
    // The old number is 1 because the row before 7 sets level 1.
    EXPECT_TRUE(log().Contains("[SaveDataController] Level number updated from 1 to 7, Status: IN_PROGRESS"));
}

TEST_F(SaveDataControllerTest, AnOnlinePlayerIsKeptWithinTheProgressLevel) {
    Start();
    LevelProgressGuard::SetProgressLevel(5);
    struct Case {
        bool loggedIn, guest;
        int levelNumber;
    };
    // The limit of 5 applies only to a player who is logged in and not a guest. The other three
    // combinations keep the requested 9.
    const Case cases[] = {{true, false, 5}, {false, true, 9}, {true, true, 9}, {false, false, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "logged in " << c.loggedIn << ", guest " << c.guest);
        log().Clear();
        Virelo::AccountState::Install(std::make_shared<FixedAccount>(c.loggedIn, c.guest));
        Record().SetLevelNumber(9);
        EXPECT_EQ(Record().LevelNumber(), c.levelNumber);
        // The limited level is what gets saved too: index 4 for level 5.
        EXPECT_EQ(StoredLevel()->LevelNumber(), c.levelNumber - 1);
        // Compares two booleans, so the warning must appear when the level was cut to 5 and must
        // be absent in the other rows.
        EXPECT_EQ(log().Contains(LogLevel::Warning,
                                 "[SaveDataController] Level 9 is past the player's progress - using 5"),
                  c.levelNumber == 5);
    }
}

// The save file may have been edited: the index it holds is read as the level that will be played.
struct SavedIndexCase {
    int stored;
    // Empty when the number of levels is not known; the index then has no upper limit to be
    // checked against.
    std::optional<int> levelCount;
    int levelNumber;  // what the record reports
    int incremented;  // the stored index after an increment
};

// Combines the progress world with a parameter, so each saved index runs against a freshly loaded
// save.
class SavedLevelIndexTest : public ProgressTest, public testing::WithParamInterface<SavedIndexCase> {};

TEST_P(SavedLevelIndexTest, IsReadAsThePlayedLevel) {
    const SavedIndexCase& c = GetParam();
    Start({{LevelNumberHash(), R"({"levelNumber":)" + std::to_string(c.stored) + "}"}});
    // Has to be installed before the refresh, which asks it whether the saved index still names an
    // existing level.
    Virelo::ProgressQueries::Installed().levelCount = [&] { return c.levelCount; };
    EXPECT_EQ(Record().RefreshLevelNumber(), c.levelNumber);
    // Increment works from the stored index and not from the level reported above: index 10 of 10
    // levels is reported as level 1, yet becomes 11.
    StoredLevel()->Increment();
    EXPECT_EQ(StoredLevel()->LevelNumber(), c.incremented);
}

// With 10 levels, index 9 is the last one and reads as level 10, while 10 and 500 are past the end
// and read as level 1. The negative index counts as 0, so it reads as level 1 and increments to 1.
// The largest int stays where it is in both columns instead of overflowing.
INSTANTIATE_TEST_SUITE_P(SavedIndexes, SavedLevelIndexTest,
                         testing::Values(SavedIndexCase{-4, std::nullopt, 1, 1},
                                         SavedIndexCase{3, std::nullopt, 4, 4}, SavedIndexCase{9, 10, 10, 10},
                                         SavedIndexCase{10, 10, 1, 11}, SavedIndexCase{500, 10, 1, 501},
                                         SavedIndexCase{kIntMax, std::nullopt, kIntMax, kIntMax}));

TEST_F(SaveDataControllerTest, CashIsNeverRaisedAndNeverNegative) {
    Start();
    std::vector<int> heard;
    const Engine::Subscription subscription =
        Virelo::SaveDataController::OnCashChanged().Subscribe([&](int n) { heard.push_back(n); });
    // A raise is refused but listeners are still told the amount that stands, which is why 120 is
    // the first value heard. Lowering to 80 goes through, and -3 is held at 0.
    Record().SetCash(500);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 120);
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "[SaveDataController] SetCash(500) would raise Coins above 120 - ignored"));
    Record().SetCash(80);
    Record().SetCash(-3);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 0);
    EXPECT_EQ(Record().CashAmount(), 0);
    EXPECT_EQ(heard, (std::vector<int>{120, 80, 0}));
    EXPECT_TRUE(log().Contains("[SaveDataController] Cash set to 0"));
}

TEST_F(SaveDataControllerTest, TheRewardIsTheLevelsAmountWithinItsCap) {
    Start();
    struct Case {
        int index, rewardAmount, rewards;
    };
    // The index is one below the level that picks the cap: 49 is level 50 with a cap of 10000, and
    // 48 is level 49 with 200. An amount of 5 is under level 1's cap of 10 and passes unchanged,
    // -40 becomes 0, and the largest index still lands in the top band with 25000.
    const Case cases[] = {
        {49, 20000, 10000}, {48, 300, 200}, {0, 5, 5}, {0, -40, 0}, {kIntMax, 30000, 25000}};
    for (const Case& c : cases) {
        Virelo::ProgressQueries::Installed().loadedLevel = [&] {
            return std::optional<Virelo::LoadedLevel>(Virelo::LoadedLevel{c.index, c.rewardAmount});
        };
        EXPECT_EQ(Record().RefreshReward(), c.rewards) << "level index " << c.index;
        EXPECT_EQ(Record().Rewards(), c.rewards);
    }
    // With no level loaded the refresh drops the 25000 left by the last row and gives 0.
    Virelo::ProgressQueries::Installed().loadedLevel = [] { return std::nullopt; };
    EXPECT_EQ(Record().RefreshReward(), 0);
}

TEST_F(SaveDataControllerTest, LevelTotalsKeepTheCompletedCountWithinThem) {
    Start();
    Virelo::SaveDataController& record = Record();
    std::vector<std::pair<int, int>> heard;
    const Engine::Subscription subscription =
        Virelo::SaveDataController::OnCompletedLevelsChanged().Subscribe(
            [&](int completed, int total) { heard.emplace_back(completed, total); });
    // The total starts at 10, so 7 is reported as 7 of 10. A total of 0 is raised to 1, which
    // pulls the completed count down with it and reports 1 of 1. After that -2 becomes 0 and 12
    // becomes 1.
    record.SetCompletedLevels(7);
    record.SetTotalLevels(0);
    record.SetCompletedLevels(-2);
    record.SetCompletedLevels(12);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{7, 10}, {1, 1}, {0, 1}, {1, 1}}));
    EXPECT_FLOAT_EQ(record.CompletionFraction(), 1.0f);
    EXPECT_TRUE(log().Contains("[SaveDataController] Total levels set to 1"));

    // At the largest int there is no number left to move to, so the next level is the same one and
    // HasNextLevel is false.
    record.SetTotalLevels(kIntMax);
    record.SetLevelNumber(kIntMax);
    EXPECT_EQ(record.NextLevelNumber(), kIntMax);
    EXPECT_FALSE(record.HasNextLevel());
    record.SetLevelNumber(3);
    EXPECT_EQ(record.NextLevelNumber(), 4);
    EXPECT_TRUE(record.HasNextLevel());
    // A completed game has no next level, even though level 3 is far below the total.
    record.SetGameCompleted(true);
    EXPECT_FALSE(record.HasNextLevel());
    EXPECT_TRUE(log().Contains("[SaveDataController] Game completed status: True"));
}

}  // namespace
}  // namespace GameplayTest
