// Bullets: flight and its end at the range, the magnet drift, and what each kind of contact does.
#include "gameplay/guns/bullet_behavior.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "framework/particles/particle.h"
#include "framework/particles/particles_controller.h"
#include "gameplay/characters/character_test.h"

namespace GameplayTest {
namespace {

using Virelo::BulletBehavior;
using Virelo::GunBehavior;

// Checks bullets fired from one lazily made gun, with a one-particle "Hit" effect registered so
// that impacts can be counted. Each test launches through a shared helper and then either steps
// the world, for flight and range, or hands a collider straight to the bullet's trigger handler,
// for the outcome of one contact without waiting for physics. Whether a bullet has ended is read
// from its object being active, so the pointer is still used after the despawn.
class BulletBehaviour : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        Engine::PhysicsSettings settings = Engine::PhysicsSettings::Defaults();
        // Layer 9 has to carry this name before any bullet meets the wall, which is put on the
        // same index in the obstacle test.
        settings.layerNames[9] = "Obstacle";
        Engine::PhysicsWorld::Current().Apply(settings);
        Engine::TemplateLibrary::Register("HitFx", [](Engine::GameObject* root) {
            auto* system = root->AddComponent<Engine::ParticleSystem>();
            system->playOnAwake = false;
            // One burst and no continuous rate, with a lifetime of 0.5 s: an effect started by a
            // hit is still active when the count is read a step or two later.
            system->burstCount = 1;
            system->rateOverTime = 0.0f;
            system->duration = 0.1f;
            system->startLifetime = 0.5f;
        });
        controller_ = Engine::GameObject::Create("Particles")->AddComponent<Virelo::ParticlesController>();
        controller_->particles.push_back(std::make_shared<Virelo::Particle>("Hit", "HitFx"));
        controller_->Init();
        AddGun(Gun("blaster", 1.0f, 1.5f));
    }

    BulletBehavior* Fire(bool isPlayer, float speed = 15.0f, float range = 6.0f, bool magnet = false,
                         glm::vec3 from = glm::vec3(0.0f)) {
        // The gun is made on the first shot and kept, so all bullets of a test share it and its
        // 1.5 multiplier.
        if (gun_ == nullptr) gun_ = MakeGun("blaster");
        auto* bullet = Engine::TemplateLibrary::Instantiate("Bullet")->GetComponent<BulletBehavior>();
        bullet->transform()->SetPosition(from);
        // Half a turn about y points an enemy bullet along -z; a player bullet keeps the
        // template's heading along +z.
        if (!isPlayer) bullet->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        bullet->Launch(gun_, 2.0f, speed, range, isPlayer, magnet);
        return bullet;
    }
    static bool Live(const BulletBehavior* bullet) { return bullet->gameObject()->activeSelf(); }

    GunBehavior* gun_ = nullptr;
    Virelo::ParticlesController* controller_ = nullptr;
};

TEST_F(BulletBehaviour, ABulletOfSpeedFifteenAndRangeSixLandsAfterPointFourSeconds) {
    BulletBehavior* bullet = Fire(true);
    // Range 6 at speed 15 takes 0.4 s, which is 24 steps of 1/60 s. After 23 the bullet is at 5.75
    // and still live; the next step ends it.
    Step(23);  // 0.383 s
    ASSERT_TRUE(Live(bullet));
    EXPECT_NEAR(bullet->transform()->position().z, 15.0f * 23.0f / 60.0f, 1e-4);
    Step();
    EXPECT_FALSE(Live(bullet));
    EXPECT_FALSE(bullet->trailRenderer->gameObject()->activeSelf());

    // The magnet is on here, but its drift is a share of the range covered, so without a range x
    // must stay at 2 even after 30 units of flight.
    BulletBehavior* endless = Fire(true, 15.0f, BulletBehavior::kUnlimitedRange, true, glm::vec3(2, 0, 0));
    StepSeconds(2.0);
    EXPECT_TRUE(Live(endless));
    EXPECT_FLOAT_EQ(endless->transform()->position().x, 2.0f);  // no drift without a range
}

TEST_F(BulletBehaviour, AMagnetBulletDriftsToATenthOfItsDistanceFromTheSquadLine) {
    // With the squad at x = 1 and the bullet at x = 3 the distance is 2, a tenth of it is 0.2, and
    // the drift ends at 1.2. Halfway along the range x is 2.1.
    Virelo::SquadHooks::SquadX() = [] { return 1.0f; };
    BulletBehavior* bullet = Fire(true, 15.0f, 6.0f, true, glm::vec3(3.0f, 0.0f, 0.0f));
    Step(12);  // half the range
    EXPECT_NEAR(bullet->transform()->position().x, 3.0f + (1.2f - 3.0f) * 0.5f, 1e-4);
    Step(11);
    EXPECT_NEAR(bullet->transform()->position().x, 3.0f + (1.2f - 3.0f) * 23.0f / 24.0f, 1e-4);
    Step();
    EXPECT_NEAR(bullet->transform()->position().x, 1.2f, 1e-4);
    EXPECT_FALSE(Live(bullet));
}

TEST_F(BulletBehaviour, OnlyPlayerBulletsHitTargetablesAndBothStopThere) {
    auto* gate = MakeRoadObject<FakeTarget>(0);
    BulletBehavior* player = Fire(true, 15.0f, 6.0f, false, glm::vec3(0, 0, 1));
    player->OnTriggerEnter(ColliderOf(gate));
    ASSERT_EQ(gate->hits.size(), 1u);
    EXPECT_FLOAT_EQ(gate->hits[0].damage, 2.0f);
    EXPECT_FLOAT_EQ(gate->hits[0].multiplier, 1.5f);
    EXPECT_FLOAT_EQ(gate->hits[0].point.z, 1.0f);
    EXPECT_FALSE(Live(player));

    player->OnTriggerEnter(ColliderOf(gate));  // despawned: nothing more
    // The enemy bullet ends at the gate without adding a hit, so the count of 1 covers both this
    // contact and the repeated one above.
    BulletBehavior* enemy = Fire(false);
    enemy->OnTriggerEnter(ColliderOf(gate));
    EXPECT_EQ(gate->hits.size(), 1u);
    EXPECT_FALSE(Live(enemy));
}

TEST_F(BulletBehaviour, EnemyBulletsHurtCharactersInPlayWhilePlayerBulletsPassThem) {
    auto* character = MakeCharacter();
    BulletBehavior* player = Fire(true);
    player->OnTriggerEnter(ColliderOf(character));
    EXPECT_TRUE(Live(player));
    BulletBehavior* enemy = Fire(false);
    enemy->OnTriggerEnter(ColliderOf(character));
    EXPECT_FALSE(Live(enemy));
    // Only the enemy bullet's 2 damage is gone; had the player bullet hurt the character too, this
    // would read 6.
    EXPECT_FLOAT_EQ(Health(character).CurrentHealth(), 8.0f);

    // A dead humanoid's body is out of play: enemy bullets fly on.
    character->TakeDamage(20.0f, glm::vec3(0.0f));
    ASSERT_TRUE(character->IsRemoved());
    BulletBehavior* late = Fire(false);
    late->OnTriggerEnter(ColliderOf(character));
    EXPECT_TRUE(Live(late));
}

TEST_F(BulletBehaviour, BulletsOfOppositeSidesCancelWithOneHitEachWhileTheSameSidePasses) {
    BulletBehavior* mine = Fire(true, 15.0f, 6.0f, false, glm::vec3(0, 0, 1));
    BulletBehavior* ally = Fire(true, 15.0f, 6.0f, false, glm::vec3(0, 0, 1));
    mine->OnTriggerEnter(ColliderOf(ally));
    EXPECT_TRUE(Live(mine));
    EXPECT_EQ(Virelo::ParticlesController::ActiveCount(), 0u);

    // Met through the trigger pass, both sides hear the contact.
    BulletBehavior* theirs = Fire(false, 0.0f, 6.0f, false, glm::vec3(0, 0, 3));
    // Speed 0 holds the pair 0.05 apart, so they overlap when the trigger pass runs. The two
    // effects counted below are one for each bullet.
    BulletBehavior* shot = Fire(true, 0.0f, 6.0f, false, glm::vec3(0, 0, 3.05f));
    Step(2);
    EXPECT_FALSE(Live(theirs));
    EXPECT_FALSE(Live(shot));
    EXPECT_EQ(Virelo::ParticlesController::ActiveCount(), 2u);
    (void)ally;
}

TEST_F(BulletBehaviour, TheObstacleLayerStopsBulletsOfBothSides) {
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->SetLayer(9);
    Engine::GameObject* scenery = Engine::GameObject::Create("Scenery");
    BulletBehavior* player = Fire(true);
    BulletBehavior* enemy = Fire(false);
    Engine::Collider* wallCollider = wall->AddComponent<Engine::BoxCollider>();
    Engine::Collider* sceneryCollider = scenery->AddComponent<Engine::BoxCollider>();
    // The scenery comes first because the wall ends the bullet: it must outlive a collider off the
    // obstacle layer before the wall can show that the layer is what stops it.
    player->OnTriggerEnter(sceneryCollider);
    EXPECT_TRUE(Live(player));
    player->OnTriggerEnter(wallCollider);
    enemy->OnTriggerEnter(wallCollider);
    EXPECT_FALSE(Live(player));
    EXPECT_FALSE(Live(enemy));
}

}  // namespace
}  // namespace GameplayTest
