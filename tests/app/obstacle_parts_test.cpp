// The game scene's obstacle and enemy templates: real behaviours on the layer characters meet, taking
// hits and showing them, with the named effects they play.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "framework/floating_text/floating_text_behavior.h"
#include "framework/particles/particles_controller.h"
#include "game_start_test.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/enemies/enemy_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/levels/enemy_level_data.h"
#include "gameplay/levels/obstacle_level_data.h"
#include "gameplay/obstacles/obstacle_behavior.h"

namespace Virelo {
namespace {

// Builds templates by name, hands their behaviours a level record and hits them until they are
// gone, reading the result from texts and active flags. A missing template is recorded as a
// failure and the loop moves on, while a missing behaviour ends the whole test. Both tests share
// the started game from SetUp and the collider check, and time passes only through the Step calls.
class ObstaclePartsTest : public GameStartTest {
protected:
    void SetUp() override {
        StartTheGame();
        // A fatal failure inside a helper leaves only that helper, so SetUp has to stop by itself.
        if (HasFatalFailure()) return;
        StepSeconds(3.0);
    }

    // The template's object, or null after a failure: the caller goes on to the next template.
    static Engine::GameObject* Make(const char* name) {
        Engine::GameObject* object = Engine::TemplateLibrary::Instantiate(name);
        // A fatal assertion needs a function returning void, so this one records the failure and
        // lets the caller test for null.
        EXPECT_NE(object, nullptr) << "no template " << name;
        return object;
    }
    // A floating text on the road reads this.
    bool Shows(const std::string& text) {
        // Searches from every root, so the match does not depend on where the text is parented.
        for (Engine::GameObject* root : tw().world().Roots()) {
            for (auto* floating : root->GetComponentsInChildren<FloatingTextBehavior>()) {
                if (floating->textRef.Get() != nullptr && floating->textRef->text() == text) return true;
            }
        }
        return false;
    }
    static void ExpectOnTheObstacleLayer(Engine::GameObject* object, const Engine::Collider* collider) {
        // Returns from this helper alone: the caller's remaining checks still run after a null
        // collider.
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(object->layer(), CharacterBehavior::kObstacleLayer);
        EXPECT_TRUE(collider->isTrigger());
    }
};

TEST_F(ObstaclePartsTest, ObstacleTemplatesTakeHitsAndShowTheirHealth) {
    for (const char* name : {"Obstacle Crate", "Obstacle Barrel", "Obstacle Wall"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* object = Make(name);
        if (object == nullptr) continue;
        auto* obstacle = object->GetComponent<ObstacleBehavior>();
        ASSERT_NE(obstacle, nullptr);
        ExpectOnTheObstacleLayer(object, obstacle->obstacleCollider.Get());
        // The template refers to its effect by name, so this ties that name to one the controller
        // knows.
        EXPECT_TRUE(ParticlesController::HasParticle(obstacle->hitParticleName));
        ObstacleLevelData record;
        record.SetHealth(3);
        record.dropType = DropableItemType::None;
        obstacle->Init(record);
        ASSERT_NE(obstacle->healthText.Get(), nullptr);
        EXPECT_EQ(obstacle->healthText->text(), "3");
        // Takes 1 from the record's health of 3, leaving the 2 expected next.
        obstacle->TakeHit(1.0f, glm::vec3(0.0f), 1.0f);
        EXPECT_EQ(obstacle->healthText->text(), "2");
        // Overshoots on purpose: 5 against the 2 left. The visuals must go at once, while the
        // object itself gets the next second to be switched off.
        obstacle->TakeHit(5.0f, glm::vec3(0.0f), 1.0f);
        EXPECT_FALSE(obstacle->visuals->gameObject()->activeSelf()) << "hidden behind its destruction puff";
        StepSeconds(1.0);
        EXPECT_FALSE(object->activeSelf()) << "cleared once the puff ends";
    }
}

TEST_F(ObstaclePartsTest, EnemyTemplatesAreArmedAndDie) {
    // The enemies are made inside a running level, one frame after its start.
    GameController::StartLevel();
    Step();
    for (const char* name : {"Enemy Grunt", "Enemy Brute"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* object = Make(name);
        if (object == nullptr) continue;
        auto* enemy = object->GetComponent<EnemyBehavior>();
        ASSERT_NE(enemy, nullptr);
        ExpectOnTheObstacleLayer(object, enemy->enemyCollider.Get());
        EnemyLevelData record;
        record.health = 4.0f;
        record.fireRate = 1.0f;
        record.gunId = "gun_blaster";
        record.dropType = DropableItemType::None;
        enemy->Init(record);
        ASSERT_NE(enemy->Gun(), nullptr);
        // Comparing the id shows that the enemy carries the gun its record names and not just some
        // gun.
        EXPECT_EQ(enemy->Gun()->Data().id, "gun_blaster");
        // Leaves 3 of the 4 health, so the damage number is checked on an enemy that should still
        // be alive.
        enemy->TakeHit(1.0f, glm::vec3(0.0f), 1.0f);
        EXPECT_TRUE(Shows("-1")) << "a damage number";
        // Deals 10 against the 3 left. Death is expected immediately, but the object only has to
        // be inactive after the 2.2 seconds that follow.
        enemy->TakeHit(10.0f, glm::vec3(0.0f), 1.0f);
        EXPECT_TRUE(enemy->IsDead());
        StepSeconds(2.2);
        EXPECT_FALSE(object->activeSelf());
    }
}

}  // namespace
}  // namespace Virelo
