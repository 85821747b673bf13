/*
 * Pins down how the editor's savable components report changes, compare and hash. Gates and
 * boosters raise a flag when a shown value is set, equality and hash take in both the values and
 * the object's place, and an obstacle passes its health on to a text. Components are built on
 * objects in the test world, so those sharing an object can be compared with ones elsewhere, and
 * failed lookups are observed through the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/editor/editor_scene_controller.h"
#include "gameplay/editor/obstacle_health_text.h"
#include "gameplay/editor/savable_booster.h"
#include "gameplay/editor/savable_enemy.h"
#include "gameplay/editor/savable_environment.h"
#include "gameplay/editor/savable_finish.h"
#include "gameplay/editor/savable_gate.h"
#include "gameplay/editor/savable_obstacle.h"
#include "gameplay/editor/savable_road.h"
#include "gameplay/editor/start_point_handles.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "support/test_world.h"

namespace GameplayTest {
namespace {

using Engine::GameObject;
using Engine::LogLevel;
using Virelo::GateType;
using Virelo::SavableBooster;
using Virelo::SavableGate;

class SavableTest : public EngineTest::WorldTest {};

// One setter call and whether it should raise the redraw flag; the name labels the row in a
// failure message.
struct VisualsCase {
    const char* name;
    std::function<void(SavableGate&)> change;
    bool shows;
};

TEST_F(SavableTest, ChangingAShownValueAsksForTheVisualsToBeRefreshed) {
    const VisualsCase cases[] = {
        {"operation", [](SavableGate& g) { g.SetOperationType(Virelo::OperationType::Multiply); }, true},
        {"value", [](SavableGate& g) { g.SetNumericalValue(3.0f); }, true},
        {"characters", [](SavableGate& g) { g.SetCharactersAmount(4); }, true},
        {"update on hit", [](SavableGate& g) { g.SetUpdateOnHit(false); }, true},
        {"weapon", [](SavableGate& g) { g.SetWeaponId("rifle"); }, true},
        {"character", [](SavableGate& g) { g.SetCharacterId("runner"); }, true},
        {"explicit id", [](SavableGate& g) { g.SetExplicitId("rifle"); }, true},
        {"gate type", [](SavableGate& g) { g.SetGateType(GateType::Damage); }, false},
        {"step", [](SavableGate& g) { g.SetStep(0.5f); }, false},
        {"id", [](SavableGate& g) { g.SetId("gate_2"); }, false},
    };
    for (const VisualsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh gate per row keeps one setter from influencing the result of the next.
        auto* gate = GameObject::Create("Gate")->AddComponent<SavableGate>();
        EXPECT_TRUE(gate->GetNeedToUpdateVisuals());  // a new one is drawn once
        // Lowered by hand, because a new gate starts with the flag up and the setter's own effect
        // would not show.
        gate->SetNeedToUpdateVisuals(false);
        c.change(*gate);
        EXPECT_EQ(gate->GetNeedToUpdateVisuals(), c.shows);
    }
    auto* booster = GameObject::Create("Booster")->AddComponent<SavableBooster>();
    booster->SetNeedToUpdateVisuals(false);
    booster->SetWeaponID("rifle");
    EXPECT_TRUE(booster->GetNeedToUpdateVisuals());
}

TEST_F(SavableTest, AGatesExplicitIdIsItsWeaponForAWeaponGateAndItsCharacterOtherwise) {
    auto* gate = GameObject::Create("Gate")->AddComponent<SavableGate>();
    EXPECT_EQ(gate->GetExplicitId(), "default_character");
    gate->SetGateType(GateType::GiveWeapon);
    EXPECT_EQ(gate->GetExplicitId(), "default_gun");
    // One call writes both ids whatever the gate type: the gate is a weapon gate here, yet the
    // character id below leaves its default as well.
    gate->SetExplicitId("rifle");
    EXPECT_EQ(gate->GetWeaponId(), "rifle");
    EXPECT_EQ(gate->GetCharacterId(), "rifle");
}

TEST_F(SavableTest, SavablesAreEqualOnlyAsTheSameKindOnTheSameObjectWithTheSameValues) {
    GameObject* object = GameObject::Create("Gate");
    auto* gate = object->AddComponent<SavableGate>();
    // Two gates on one object share its transform, so only their own values can make them differ
    // in the checks below.
    auto* twin = object->AddComponent<SavableGate>();
    gate->SetId("gate");
    twin->SetId("gate");
    EXPECT_TRUE(*gate == *twin);
    EXPECT_EQ(gate->Hash(), twin->Hash());

    twin->SetNeedToUpdateVisuals(false);  // editor state, not a value
    EXPECT_TRUE(*gate == *twin);
    twin->SetStep(0.2f);
    EXPECT_FALSE(*gate == *twin);
    EXPECT_NE(gate->Hash(), twin->Hash());
    // The step goes back first, so that the id is the one difference left for the next check.
    twin->SetStep(gate->GetStep());
    twin->SetId("other");
    EXPECT_FALSE(*gate == *twin);

    // The same values elsewhere, or another kind on the same object, are other savables.
    auto* elsewhere = GameObject::Create("Gate")->AddComponent<SavableGate>();
    elsewhere->SetId("gate");
    EXPECT_FALSE(*gate == *elsewhere);

    // Moving the object moves every savable on it, so they stay equal; their hash follows the position.
    twin->SetId("gate");
    // Captured before the move, because the check below needs the hash of the old position to
    // compare with.
    const size_t before = gate->Hash();
    object->transform()->SetPosition({0.0f, 0.0f, 12.0f});
    EXPECT_TRUE(*gate == *twin);
    EXPECT_NE(gate->Hash(), before);

    auto* enemy = GameObject::Create("Enemy")->AddComponent<Virelo::SavableEnemy>();
    // Taken before a drop is set, so the difference found below comes from the drop alone.
    const size_t plain = enemy->Hash();
    Virelo::SavableDrop drop;
    drop.dropType = Virelo::DropableItemType::Money;
    enemy->SetDrop(drop);
    EXPECT_TRUE(enemy->IsCurrencyDrop());
    EXPECT_NE(enemy->Hash(), plain);
}

// Kinds are told apart by their class names, so each kind must carry its own.
TEST_F(SavableTest, EveryKindOnOneObjectIsADifferentSavable) {
    GameObject* object = GameObject::Create("Editing Piece");
    object->AddComponent<Virelo::EditorSceneController>();
    object->AddComponent<Virelo::StartPointHandles>();
    // The seven savables are held through their base type, so the comparison has to tell the
    // concrete kinds apart by itself.
    const std::vector<Virelo::AbstractSavable*> kinds = {
        object->AddComponent<Virelo::SavableBooster>(),     object->AddComponent<Virelo::SavableEnemy>(),
        object->AddComponent<Virelo::SavableEnvironment>(), object->AddComponent<Virelo::SavableFinish>(),
        object->AddComponent<Virelo::SavableGate>(),        object->AddComponent<Virelo::SavableObstacle>(),
        object->AddComponent<Virelo::SavableRoad>()};
    // Both orders of each pair are compared, and each savable with itself: 49 checks, of which the
    // 7 where i equals j must hold. An equality that worked in one direction only would fail here.
    for (size_t i = 0; i < kinds.size(); ++i) {
        for (size_t j = 0; j < kinds.size(); ++j) {
            SCOPED_TRACE(testing::Message() << kinds[i]->ClassName() << " ~ " << kinds[j]->ClassName());
            EXPECT_EQ(*kinds[i] == *kinds[j], i == j);
        }
    }
}

class SavableObstacleTest : public SavableTest {
protected:
    // The text stands on an object of its own, not under the obstacle, so the hook set in the test
    // is what links the two.
    static Engine::Text* MakeText() {
        return GameObject::CreateWithTransform<Engine::RectTransform>("Health", nullptr)
            ->AddComponent<Engine::Text>();
    }
};

TEST_F(SavableObstacleTest, SettingTheHealthShowsItOnTheObstaclesText) {
    Engine::Text* text = MakeText();
    GameObject* object = GameObject::Create("Obstacle");
    // The hook answers two questions about an object: whether it counts as an obstacle, true here
    // for this one object, and which text shows its health. It must be in place before SetHealth,
    // which reaches the text through it. Raw pointers are captured, so it is usable only while
    // both objects live.
    Virelo::ObstacleHealthText::Installed() = [object, text](GameObject& on) {
        return Virelo::ObstacleHealthText::Found{&on == object, text};
    };
    auto* obstacle = object->AddComponent<Virelo::SavableObstacle>();
    obstacle->SetHealth(12);
    EXPECT_EQ(obstacle->GetHealth(), 12);
    EXPECT_EQ(text->text(), "12");
    EXPECT_EQ(log().Count(LogLevel::Error), 0U);
}

TEST_F(SavableObstacleTest, AMissingObstacleOrTextIsLoggedAndTheValueStillStored) {
    auto* bare = GameObject::Create("Block")->AddComponent<Virelo::SavableObstacle>();
    // Nothing but the savable sits on this object, so the lookup fails at the obstacle itself,
    // before a text matters.
    bare->SetHealth(5);
    EXPECT_EQ(bare->GetHealth(), 5);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "ObstacleBehavior not found"));

    GameObject* object = GameObject::Create("Obstacle");
    // With the behaviour present but no text assigned to it, the lookup gets one step further and
    // a different error is expected.
    object->AddComponent<Virelo::ObstacleBehavior>();
    auto* obstacle = object->AddComponent<Virelo::SavableObstacle>();
    obstacle->SetHealth(7);
    EXPECT_EQ(obstacle->GetHealth(), 7);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Field is null"));
}

}  // namespace
}  // namespace GameplayTest
