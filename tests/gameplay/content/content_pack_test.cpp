// The shipped content pack: it loads, and it gives the game what play and the tests rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "gameplay/content/dropable_item_settings.h"
#include "gameplay/content/movement_mode_database.h"
#include "gameplay/levels/levels_database.h"

namespace GameplayTest {
namespace {

using Virelo::LevelData;

// The reward cap of a 1-based level number within the first twenty levels.
int CapOfEarlyLevel(int levelNumber) {
    // Numbers above 20 would also get 20, so callers must stay within the first two bands.
    return levelNumber <= 10 ? 10 : 20;
}

// Everything is gathered over all levels before it is judged, so no single level has to hold every
// kind. The sets drop duplicates, which makes their sizes a count of distinct kinds.
TEST(ContentPackTest, TheLevelsTogetherPlaceEveryKindOfContentInBothModes) {
    const auto database = Virelo::LevelsDatabase::Load();
    ASSERT_GE(database->levels.size(), 5u);
    std::set<Virelo::MovementModeType> modes;
    std::set<std::string> gateTypes;
    std::set<std::string> boosterTypes;
    std::set<std::string> dropTypes;
    bool gates = false, boosters = false, obstacles = false, enemies = false, environment = false;
    bool twoFinishes = false, overrideStage = false, generic = false, unarmed = false;
    for (const auto& level : database->levels) {
        modes.insert(level->movementMode);
        for (const auto& gate : level->gatesData)
            gateTypes.insert(std::string(Virelo::EnumName(gate.gateType)));
        for (const auto& booster : level->boostersData)
            boosterTypes.insert(std::string(Virelo::EnumName(booster.boosterType)));
        // Obstacles and enemies feed the same set, so a drop type counts as placed when either of
        // them uses it.
        for (const auto& obstacle : level->obstaclesData)
            dropTypes.insert(std::string(Virelo::EnumName(obstacle.dropType)));
        for (const auto& enemy : level->enemiesData) {
            dropTypes.insert(std::string(Virelo::EnumName(enemy.dropType)));
            // Unlike the other flags this one must stay false: a single enemy with the gun id
            // "none" in any played level fails the test.
            unarmed = unarmed || enemy.gunId == "none";
        }
        gates = gates || !level->gatesData.empty();
        boosters = boosters || !level->boostersData.empty();
        obstacles = obstacles || !level->obstaclesData.empty();
        enemies = enemies || !level->enemiesData.empty();
        environment = environment || !level->environmentLevelData.empty();
        twoFinishes = twoFinishes || level->finishLevelData.size() > 1;
        overrideStage = overrideStage || level->overrideBonusStage.has_value();
        generic = generic || level->characterType == Virelo::CharacterType::Generic;
    }
    EXPECT_EQ(modes.size(), 2u);
    EXPECT_TRUE(gates && boosters && obstacles && enemies && environment);
    EXPECT_TRUE(twoFinishes && overrideStage && generic);
    EXPECT_FALSE(unarmed) << "unarmed enemies belong to the test level";
    // The expected size comes from the enum's own name table, so adding a gate or booster type
    // fails here until some level places it.
    EXPECT_EQ(gateTypes.size(), Virelo::EnumNames<Virelo::GateType>::entries.size());
    EXPECT_EQ(boosterTypes.size(), Virelo::EnumNames<Virelo::BoosterType>::entries.size());
    // The names are compared exactly, so an extra type fails as surely as a missing one. "None" is
    // in the list, so at least one obstacle or enemy must drop nothing.
    EXPECT_EQ(dropTypes, (std::set<std::string>{"None", "Money", "Heal"}));
    EXPECT_GE(database->gunsData.size(), 2u);
    EXPECT_GE(database->bonusStages.size(), 2u);
    // The default camera is held as an id, and this proves that the id leads to an entry.
    EXPECT_NE(database->GetCamera(database->defaultCameraDataId), nullptr);
}

TEST(ContentPackTest, RewardsLieAboveAndBelowTheCapsOfTheFirstTwoBands) {
    const auto database = Virelo::LevelsDatabase::Load();
    // Twelve levels give the second band at least levels 11 and 12. It needs two, because one
    // reward cannot lie both above and below its cap.
    ASSERT_GE(database->levels.size(), 12u);
    for (const int band : {0, 1}) {
        bool above = false, below = false;
        // Band 0 covers levels 1 to 10 and band 1 covers 11 to 20. The upper bound also stops at
        // the last level, so with 12 levels band 1 reads only 11 and 12 and never runs past the
        // end.
        for (int n = band * 10 + 1;
             n <= std::min<int>(band * 10 + 10, static_cast<int>(database->levels.size())); ++n) {
            // Level numbers count from 1 and the vector from 0, hence n - 1.
            const int reward = database->levels[static_cast<size_t>(n - 1)]->RewardAmount();
            // A reward equal to the cap counts for neither side, so a band whose rewards all sit
            // on the cap fails.
            above = above || reward > CapOfEarlyLevel(n);
            below = below || reward < CapOfEarlyLevel(n);
        }
        EXPECT_TRUE(above && below) << "levels " << band * 10 + 1 << "-" << band * 10 + 10;
    }
}

TEST(ContentPackTest, TheTestLevelIsSmallWholeAndOutsideThePlayOrder) {
    const auto database = Virelo::LevelsDatabase::Load();
    // The level is loaded by its path rather than taken from the database's list, which the last
    // check needs it to be absent from.
    const auto level = database->LoadLevel("content/levels/fixture_level.json");
    // One row of two gates, only one of which pays reward points: the scripted drag picks it.
    ASSERT_EQ(level->gatesData.size(), 2u);
    // An equal z puts both gates in one row across the road. The assertion before this line guards
    // the two indexed reads.
    EXPECT_EQ(level->gatesData[0].position.z, level->gatesData[1].position.z);
    EXPECT_EQ(std::count_if(level->gatesData.begin(), level->gatesData.end(),
                            [](const auto& gate) { return gate.gateType == Virelo::GateType::Money; }),
              1);
    EXPECT_TRUE(level->boostersData.empty());
    EXPECT_EQ(level->obstaclesData.size(), 1u);
    // This one is an assertion because the next line reads element 0, which must not happen on an
    // empty list.
    ASSERT_EQ(level->enemiesData.size(), 1u);
    EXPECT_EQ(level->enemiesData[0].gunId, "none");
    EXPECT_EQ(level->finishLevelData.size(), 1u);
    EXPECT_EQ(level->roadsData.size(), 2u);
    EXPECT_EQ(level->environmentLevelData.size(), 1u);
    // Levels are told apart by their note, so this check depends on the test level having a note
    // that no played level shares.
    EXPECT_TRUE(std::none_of(database->levels.begin(), database->levels.end(),
                             [&](const auto& played) { return played->note == level->note; }));
}

TEST(ContentPackTest, MovementModesAndDropSettingsCoverEveryType) {
    const auto modes = Virelo::MovementModeDatabase::Load();
    const Virelo::MovementModeData* classic = modes->GetByType(Virelo::MovementModeType::Classic);
    const Virelo::MovementModeData* sideways = modes->GetByType(Virelo::MovementModeType::Sideways);
    // Both lookups must succeed before they are dereferenced below, so a missing mode ends the
    // test here instead of crashing it.
    ASSERT_NE(classic, nullptr);
    ASSERT_NE(sideways, nullptr);
    // Each mode is checked for the speed it depends on: the switch must be on and the value above
    // zero, since an enabled speed of 0 would leave nothing moving.
    EXPECT_TRUE(classic->ForwardSpeedEnabled());
    EXPECT_GT(classic->ForwardSpeed(), 0.0f);
    EXPECT_TRUE(sideways->ObstaclesSpeedEnabled());
    EXPECT_GT(sideways->ObstaclesSpeed(), 0.0f);

    const auto drops = Virelo::DropableItemSettings::Load();
    // Two animations leave room for one of each falling style, Default and Bonus.
    EXPECT_EQ(drops->dropAnimations.size(), 2u);
    EXPECT_FALSE(drops->customDropItems.empty());
}

}  // namespace
}  // namespace GameplayTest
