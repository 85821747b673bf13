/*
 * Checks the editor's level generator settings without generating a level. Progress is tested from
 * a table, with a fresh settings object per row, while the drop picks need the test world because
 * an empty list is also judged by what reaches the log. The pick test first draws from untouched
 * settings, then gives both lists the same two weights and draws from each in turn.
 */
#include <gtest/gtest.h>

#include "gameplay/editor/generator/level_generator_database.h"
#include "support/test_world.h"

namespace GameplayTest {
namespace {

using Engine::LogLevel;
using Virelo::DropableItemType;
using Virelo::WeightedItem;
using Virelo::LevelEditor::DropSettings;

struct ProgressCase {
    bool scaling;
    int index;
    int maxLevels;
    float progress;
};

TEST(DifficultySettings, ProgressIsTheLevelOverTheLevelOfFullDifficultyWithinZeroToOne) {
    // Each row holds one rule: 25 of 50 gives 0.5, 80 of 50 is capped at 1, -3 is raised to 0,
    // scaling turned off gives 0 at level 25, and a maximum of 0 or -4 counts as full difficulty.
    const ProgressCase cases[] = {
        {false, 25, 50, 0.0f}, {true, 0, 50, 0.0f},  {true, 25, 50, 0.5f}, {true, 50, 50, 1.0f},
        {true, 80, 50, 1.0f},  {true, -3, 50, 0.0f}, {true, 3, 0, 1.0f},   {true, 0, -4, 1.0f},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaling << " " << c.index << "/" << c.maxLevels);
        Virelo::LevelEditor::DifficultySettings settings;
        settings.enableDifficultyScaling = c.scaling;
        settings.currentLevelIndex = c.index;
        settings.maxLevelsForMaxDifficulty = c.maxLevels;
        EXPECT_FLOAT_EQ(settings.Progress(), c.progress);
    }
}

class DropPickTest : public EngineTest::WorldTest {
protected:
    static DropSettings Of(DropableItemType type) {
        DropSettings drop;
        drop.dropType = type;
        return drop;
    }
};

TEST_F(DropPickTest, PicksFollowTheWeightsAndAnEmptyListGivesADefaultDrop) {
    Virelo::LevelEditor::EnemyGenerationSettings enemy;
    Virelo::LevelEditor::ObstacleGenerationSettings obstacle;
    EXPECT_EQ(obstacle.PickDrop().dropType, DropableItemType::None);
    // Checked before the enemy draws, since that draw logs an error for its own empty list.
    EXPECT_EQ(log().Count(LogLevel::Error), 0U);
    const DropSettings fallback = enemy.PickDrop();
    EXPECT_EQ(fallback.dropType, DropableItemType::None);
    EXPECT_EQ(fallback.dropItemsCount, Virelo::DuoInt(1, 1));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Weighted list can't be empty"));

    enemy.dropSettings = {WeightedItem<DropSettings>(0.0f, Of(DropableItemType::Heal)),
                          WeightedItem<DropSettings>(1.0f, Of(DropableItemType::Money))};
    obstacle.dropSettings = enemy.dropSettings;
    int money = 0;
    // Two draws per round make 40 in all, so the bound of 38 leaves room for two picks of the
    // other item.
    for (int i = 0; i < 20; ++i) {
        money += enemy.PickDrop().dropType == DropableItemType::Money ? 1 : 0;
        money += obstacle.PickDrop().dropType == DropableItemType::Money ? 1 : 0;
    }
    EXPECT_GE(money, 38);  // the weightless one only on an exact draw of 0
}

}  // namespace
}  // namespace GameplayTest
