/*
 * Turns a shot into pooled bullets. Shoot and ShootAt settle the direction and pass it to Volley,
 * which takes bullets from the shared pool, places and turns them, and launches them with the
 * gun's current range. The pool is acquired in Awake and released in OnDestroy.
 */
#include "gameplay/guns/gun_behavior.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/platform/platform_services.h"
#include "gameplay/guns/bullet_behavior.h"
#include "gameplay/guns/bullet_pools.h"
#include "gameplay/modifiers/stat_bounds.h"

namespace Virelo {

namespace {
constexpr float kZeroDirection = 1e-5f;
constexpr float kFirstBulletSpread = 0.1f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
}  // namespace

// bulletPrefab must be set by now, as the pool is not looked up again. If none is acquired, Volley
// fires nothing.
void GunBehavior::Awake() {
    pool_ = BulletPools::Acquire(bulletPrefab);
}

void GunBehavior::OnDestroy() {
    if (pool_ != nullptr) BulletPools::Release(pool_);
    pool_ = nullptr;
}

void GunBehavior::Shoot(float damage, bool isPlayer) {
    Volley(glm::vec3(0.0f, 0.0f, isPlayer ? 1.0f : -1.0f), false, damage, isPlayer);
}

void GunBehavior::ShootAt(const glm::vec3& direction, float damage, bool isPlayer) {
    const float length = glm::length(direction);
    // A direction of almost no length becomes the zero vector, because dividing by it would give
    // unusable numbers.
    const glm::vec3 aim = length > kZeroDirection ? direction / length : glm::vec3(0.0f);
    Volley(aim, true, damage, isPlayer);
}

// Affects later shots; bullets in flight keep the range they were launched with. Until the first
// call the range is 1.
void GunBehavior::RefreshRange(std::span<const StatModifier> modifiers, float minimum) {
    range_ = StatBounds::FoldRange(modifiers, data_.bulletRangeMultiplier, minimum);
}

void GunBehavior::Volley(const glm::vec3& aim, bool aimed, float damage, bool isPlayer) {
    if (pool_ == nullptr) return;
    const bool spreads = !Engine::Mathf::Approximately(data_.spread, 0.0f);
    for (int i = 0; i < data_.bulletsCount; ++i) {
        BulletBehavior* bullet = pool_->Get();
        // When the pool has no bullet to give, the rest of the volley is dropped.
        if (bullet == nullptr) return;
        Engine::Transform* t = bullet->transform();
        // Position and rotation are set before Launch, which reads the position for the magnet
        // drift.
        t->SetPosition(ShootPoint());
        t->SetRotation(Engine::Quaternion::Identity);
        t->SetLocalScale(glm::vec3(1.0f));
        glm::vec3 d = aim;
        if (spreads) {
            // A spread of 20 gives a yaw from -10 to 10, and the first bullet's is cut to between
            // -1 and 1.
            float yaw = Engine::PlatformServices::Random().Range(-data_.spread * 0.5f, data_.spread * 0.5f);
            if (i == 0) yaw *= kFirstBulletSpread;
            d = Engine::Quaternion::AngleAxis(yaw, kUp) * d;
        }
        t->SetRotation(aimed ? Engine::Quaternion::LookRotation(d, kUp)
                             : Engine::Quaternion::FromToRotation(glm::vec3(0.0f, 0.0f, 1.0f), d));
        bullet->Launch(this, damage, data_.bulletSpeed, range_, isPlayer, magnetBullets && isPlayer);
        if (Engine::ParticleSystem* muzzle = muzzleParticle.Get()) muzzle->Play();
    }
}

glm::vec3 GunBehavior::ShootPoint() const {
    const Engine::Transform* point = shootPointTransform.Get();
    return point != nullptr ? point->position() : transform()->position();
}

}  // namespace Virelo
