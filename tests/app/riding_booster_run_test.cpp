// Level 7 as a player meets it, headless with the random source seeded 11: through the centre gate, whose
// two rangers make a squad of three, then a drag into the left lane where the crate carries the "Soldier
// x1" booster. The squad shoots the crate; as shipped it reaches the crate before the last shots and
// finishes it by contact, and with the damage bought up a save can hold, the bullets destroy it before the
// squad arrives. Either way the soldier joins, the booster is gone and the crate's number went with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/xoshiro_random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_controller.h"
#include "framework/upgrades/base_upgrade.h"
#include "framework/upgrades/upgrades_controller.h"
#include "game_start_test.h"
#include "gameplay/boosters/explicit_booster_behavior.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "gameplay/squad/player_behavior.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_main_menu.h"

namespace Virelo {
namespace {

constexpr int kLevelSevenIndex = 6;
constexpr float kPastTheGateZ = 22.0f;  // the gate stands at z 20
constexpr float kCrateX = -1.5f;
constexpr int kFramesToTheCrate = 60 * 10;

struct Approach {
    const char* name;
    int damageLevel;  // the damage upgrade's level, as a save holds it
    bool shotDownBeforeContact;
};

void PrintTo(const Approach& approach, std::ostream* out) {
    *out << approach.name;
}

class RidingBoosterRunTest : public GameStartTest, public ::testing::WithParamInterface<Approach> {
protected:
    void SetUp() override {
        StartAtTheMenu(11u);
        if (HasFatalFailure()) return;
        GameController::SetStoredLevelIndex(kLevelSevenIndex);
        UpgradesController::GetUpgrade(Upgrades::UpgradeType::Damage)
            ->SetUpgradeLevel(GetParam().damageLevel);
    }

    static size_t Soldiers(const PlayerBehavior& squad) {
        return static_cast<size_t>(
            std::count_if(squad.Characters().begin(), squad.Characters().end(),
                          [](const auto& character) { return character->Data().id == "character_soldier"; }));
    }
};

TEST_P(RidingBoosterRunTest, TheSoldierOnTheCrateJoinsAndTheCratesNumberGoesWithTheCrate) {
    Tap(*UIController::FindPage<UIMainMenu>()->playButton);
    ASSERT_TRUE(GameController::IsGameActive());
    ASSERT_TRUE(log().Contains("[GameController] Started level 7"));
    PlayerBehavior* squad = PlayerBehavior::Instance();
    ASSERT_NE(squad, nullptr);
    const LevelSpawner& spawner = LevelController::Instance()->Spawner();
    ASSERT_EQ(spawner.Boosters().size(), 1u);
    auto* booster = spawner.Boosters().front()->GetComponent<ExplicitBoosterBehavior>();
    ASSERT_NE(booster, nullptr);
    ObstacleBehavior* crate = booster->AttachedObstacle();
    ASSERT_NE(crate, nullptr) << "the booster rides the crate";
    ASSERT_EQ(booster->displayNameText->text(), "Soldier");
    ASSERT_EQ(booster->amountText->text(), "x1");
    const glm::vec3 crateAt = crate->transform()->position();
    ASSERT_FLOAT_EQ(crateAt.x, kCrateX);

    for (int frame = 0; frame < kFramesToTheCrate && squad->transform()->position().z < kPastTheGateZ;
         ++frame)
        Step();
    ASSERT_EQ(squad->Characters().size(), 3u) << "the centre gate's two rangers joined";
    const size_t soldiersBefore = Soldiers(*squad);
    SteerBy(kCrateX);
    ASSERT_NEAR(squad->SquadX(), kCrateX, 1e-3f);

    for (int frame = 0; frame < kFramesToTheCrate && crate->CurrentHealth() > 0.0f; ++frame)
        Step();
    ASSERT_LE(crate->CurrentHealth(), 0.0f) << "the crate still stands";
    const float gap = crateAt.z - squad->LeadCharacter()->transform()->position().z;
    ASSERT_EQ(gap > 1.0f, GetParam().shotDownBeforeContact) << "the squad was " << gap << " before the crate";
    EXPECT_FALSE(crate->healthText->gameObject()->activeInHierarchy()) << "the number outlives the crate";

    StepSeconds(2.0);  // the squad runs on past the crate's place
    ASSERT_GT(squad->transform()->position().z, crateAt.z + 5.0f);
    EXPECT_EQ(squad->Characters().size(), 4u);
    EXPECT_EQ(Soldiers(*squad), soldiersBefore + 1);
    EXPECT_FALSE(booster->gameObject()->activeSelf()) << "the booster was never taken";
    EXPECT_FALSE(crate->gameObject()->activeSelf());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(LevelSeven, RidingBoosterRunTest,
                         ::testing::Values(Approach{"ShotThenReached", 0, false},
                                           Approach{"ShotDownWithDamageBought", 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Virelo
