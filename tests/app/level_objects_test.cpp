// What the shipped game scene's level objects hand out: characters made for boosters and gates come with
// their record and their gun, and the effects the road objects ask for by name are there in every build
// of the scene, not only the first.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "framework/particles/particles_controller.h"
#include "game_start_test.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/gates/gate_behavior.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/level_control/level_controller.h"

namespace Virelo {
namespace {

class LevelObjectsTest : public GameStartTest {
protected:
    void SetUp() override {
        StartTheGame();
        if (HasFatalFailure()) return;
        StepSeconds(3.0);
        ASSERT_NE(LevelController::Instance(), nullptr);
    }
};

TEST_F(LevelObjectsTest, ACreatedCharacterHoldsItsRecordAndItsGunBeforeJoiningTheSquad) {
    struct Case {
        const char* id;
        const char* gun;
    };
    // The soldier takes the squad's gun; the ranger's gun is locked to it.
    for (const Case& c : {Case{"character_soldier", "gun_pistol"}, Case{"character_ranger", "gun_rifle"}}) {
        SCOPED_TRACE(c.id);
        Engine::GameObject* object = LevelController::Instance()->LevelObjects().CreateCharacter(c.id);
        ASSERT_NE(object, nullptr);
        const auto* character = object->GetComponent<CharacterBehavior>();
        ASSERT_NE(character, nullptr);
        EXPECT_FALSE(character->HasSquad());
        EXPECT_EQ(character->Data().id, c.id);
        ASSERT_NE(character->Gun(), nullptr);
        EXPECT_EQ(character->Gun()->Data().id, c.gun);
        EXPECT_EQ(character->Gun()->transform()->parent(), character->gunHolder.Get());
    }
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

// The registry is rebuilt from the scene's particles controller at each build of the scene, whether or
// not a gate is made afterwards.
TEST_F(LevelObjectsTest, TheGateHitSparkComesWithTheScenesParticles) {
    auto* particles = Engine::GameObject::Find("Game Controller")->GetComponent<ParticlesController>();
    ASSERT_NE(particles, nullptr);
    ParticlesController::ResetStatics();
    particles->Init();
    for (const char* name : {GateBehavior::kHitParticle, "Hit"})
        EXPECT_TRUE(ParticlesController::HasParticle(name)) << name;

    tw().world().LoadSceneNow(Engine::SceneManager::GetActiveScene().buildIndex);
    StepSeconds(3.0);
    EXPECT_TRUE(ParticlesController::HasParticle(GateBehavior::kHitParticle)) << "in a second build";
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Virelo
