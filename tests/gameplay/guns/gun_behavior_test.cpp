// Guns: volley directions and their spread, aimed volleys, the shared bullet pool and its lifetime, and
// the range folded from the gun's start value.
#include "gameplay/guns/gun_behavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/mathf.h"
#include "engine/platform/platform_services.h"
#include "framework/pool/pool_manager.h"
#include "gameplay/characters/character_test.h"
#include "gameplay/guns/bullet_pools.h"

namespace GameplayTest {
namespace {

using Virelo::BulletBehavior;
using Virelo::GunBehavior;
using Virelo::PoolManager;

// Fires volleys from guns built on one "shotgun" record and inspects the bullets through the pool
// they share, mostly without stepping the world, so headings and positions are those of the
// launch. Bullets of both sides come from that same pool, which is why tests despawn a volley
// before counting the next. The default range of 50 keeps bullets alive through the few steps the
// pool test takes.
class GunBehaviour : public CharacterTest {
protected:
    GunBehavior* MakeGun(int bullets, float spread, float range = 50.0f) {
        Virelo::GunData data = Gun("shotgun", 1.0f, 1.0f, range);
        data.bulletsCount = bullets;
        data.spread = spread;
        AddGun(data);
        // The qualified name is needed: this fixture's own MakeGun hides the inherited one that
        // builds a gun from its id.
        GunBehavior* gun = CharacterTest::MakeGun("shotgun");
        gun->RefreshRange({}, 0.1f);
        return gun;
    }
    // The live bullets in launch order (the pool hands out e0, e1, ... while none is free).
    static std::vector<BulletBehavior*> LiveBullets() {
        // Call this only after a shot, while the pool exists, since the cast result is used at
        // once. The list is a copy, so callers may despawn bullets while walking it.
        std::vector<BulletBehavior*> live;
        auto* pool =
            dynamic_cast<Virelo::PoolGeneric<BulletBehavior>*>(PoolManager::GetPool("PlayerBullet_Bullet"));
        for (const auto& bullet : pool->PooledObjects())
            if (bullet && bullet->gameObject()->activeSelf()) live.push_back(bullet.Get());
        return live;
    }
    // Degrees of yaw of a bullet's flight from the straight line along `ahead` (+z or -z).
    static float Yaw(const BulletBehavior* bullet, float ahead) {
        // Multiplying both parts by `ahead` turns an enemy heading round, so (0, 0, -1) with -1
        // gives 0 degrees rather than 180.
        const glm::vec3 f = bullet->transform()->forward();
        return std::atan2(f.x * ahead, f.z * ahead) * Engine::Mathf::Rad2Deg;
    }
};

TEST_F(GunBehaviour, APlayerVolleyFliesAlongPlusZAndAnEnemyVolleyAlongMinusZWithinTheSpread) {
    // A fixed seed gives the same spread draws on every run, so the check on the widest angle
    // can't pass or fail by chance.
    Engine::PlatformServices::Random().Seed(7);
    GunBehavior* gun = MakeGun(3, 30.0f);
    gun->transform()->SetPosition(glm::vec3(2.0f, 0.0f, 0.0f));
    for (const float ahead : {1.0f, -1.0f}) {
        SCOPED_TRACE(ahead);
        float widest = 0.0f;
        for (int volley = 0; volley < 40; ++volley) {
            gun->Shoot(3.0f, ahead > 0.0f);
            const std::vector<BulletBehavior*> bullets = LiveBullets();
            ASSERT_EQ(bullets.size(), 3u);
            // The first bullet keeps to a twentieth of the spread, 30 / 20 = 1.5 degrees either
            // way, while the rest may use half of it, 15 degrees.
            EXPECT_LE(std::abs(Yaw(bullets[0], ahead)), 1.5f + 1e-3f);
            for (const BulletBehavior* bullet : bullets) {
                EXPECT_GT(bullet->transform()->forward().z * ahead, 0.0f);
                EXPECT_LE(std::abs(Yaw(bullet, ahead)), 15.0f + 1e-3f);
                EXPECT_NEAR(bullet->transform()->forward().y, 0.0f, 1e-5);
                EXPECT_FLOAT_EQ(bullet->Damage(), 3.0f);
                EXPECT_EQ(bullet->IsPlayerBullet(), ahead > 0.0f);
                // The launch point is the gun's position plus (0, 0.5, 0.5) for both sides; it
                // doesn't flip with the firing direction.
                EXPECT_NEAR(glm::distance(bullet->transform()->position(), glm::vec3(2.0f, 0.5f, 0.5f)), 0.0f,
                            1e-5);
                widest = std::max(widest, std::abs(Yaw(bullet, ahead)));
            }
            // Without this the next volley would be counted together with this one, 6 bullets
            // instead of 3.
            for (BulletBehavior* bullet : bullets)
                bullet->Despawn();
        }
        EXPECT_GT(widest, 5.0f);  // the fan is really drawn
    }
}

TEST_F(GunBehaviour, ASpreadOfZeroPutsTheWholeVolleyOnOneLine) {
    GunBehavior* gun = MakeGun(3, 0.0f);
    gun->Shoot(1.0f, true);
    for (const BulletBehavior* bullet : LiveBullets())
        EXPECT_NEAR(glm::distance(bullet->transform()->forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-6);
}

TEST_F(GunBehaviour, AnAimedVolleyLooksAlongTheNormalisedDirectionAndATinyOneBecomesZero) {
    GunBehavior* gun = MakeGun(1, 0.0f);
    // The direction has length 5, so it normalises to (0.6, 0, -0.8). The check on up makes sure
    // the bullet is turned without being rolled.
    gun->ShootAt(glm::vec3(3.0f, 0.0f, -4.0f), 1.0f, false);
    ASSERT_EQ(LiveBullets().size(), 1u);
    BulletBehavior* aimed = LiveBullets()[0];
    EXPECT_NEAR(glm::distance(aimed->transform()->forward(), glm::vec3(0.6f, 0.0f, -0.8f)), 0.0f, 1e-5);
    EXPECT_NEAR(aimed->transform()->up().y, 1.0f, 1e-5);
    aimed->Despawn();

    // Too short to normalise, this leaves the bullet facing +z, although it is fired for the enemy
    // side.
    gun->ShootAt(glm::vec3(1e-6f, 0.0f, 0.0f), 1.0f, false);
    ASSERT_EQ(LiveBullets().size(), 1u);
    EXPECT_NEAR(glm::distance(LiveBullets()[0]->transform()->forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-6);
}

TEST_F(GunBehaviour, GunsOfOneBulletTemplateShareAPoolThatGoesWithTheLastOfThem) {
    GunBehavior* first = MakeGun(1, 0.0f);
    GunBehavior* second = MakeGun(1, 0.0f);
    EXPECT_EQ(Virelo::BulletPools::Users("Bullet"), 2);
    first->Shoot(1.0f, true);
    second->Shoot(1.0f, false);
    EXPECT_EQ(LiveBullets().size(), 2u);

    // The step lets the destruction take effect before the pool is looked at. The second gun still
    // uses the pool, and the destroyed gun's bullet stays live in it, hence 3 after the next shot.
    Engine::GameObject::Destroy(first->gameObject());
    Step();
    ASSERT_TRUE(PoolManager::HasPool("PlayerBullet_Bullet"));
    second->Shoot(1.0f, true);
    EXPECT_EQ(LiveBullets().size(), 3u);

    Engine::GameObject::Destroy(second->gameObject());
    Step();
    EXPECT_FALSE(PoolManager::HasPool("PlayerBullet_Bullet"));

    // A gun made afterwards builds a fresh pool.
    GunBehavior* third = MakeGun(1, 0.0f);
    third->Shoot(1.0f, true);
    // One live bullet, not four: none of the earlier three came over into the new pool.
    EXPECT_EQ(LiveBullets().size(), 1u);
}

TEST_F(GunBehaviour, RangeFoldsFromTheGunsRangeMultiplierAndNeverFallsBelowTheMinimum) {
    GunBehavior* gun = MakeGun(1, 0.0f, 1.0f);
    // The start value 1 plus 4 gives 5. Multiplying by 0 below gives 0, which is raised to the
    // minimum of 0.1 passed in.
    gun->RefreshRange(std::vector{Virelo::StatModifier::Plus(4)}, 0.1f);
    EXPECT_FLOAT_EQ(gun->Range(), 5.0f);
    gun->RefreshRange(std::vector{Virelo::StatModifier::Multiply(0)}, 0.1f);
    EXPECT_FLOAT_EQ(gun->Range(), 0.1f);
}

}  // namespace
}  // namespace GameplayTest
