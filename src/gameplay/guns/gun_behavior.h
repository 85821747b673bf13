// A gun model held by a character, an enemy or a weapon booster. It fires volleys of bulletsCount pooled
// bullets from its shoot point, fanned by a random yaw within the spread (the first bullet of a volley
// at a tenth of it), straight along +z (player) or -z (enemy), or aimed along a direction. Guns with the
// same bullet template share one pool (BulletPools).
#pragma once

#include <span>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "framework/pool/pool_generic.h"
#include "gameplay/content/gun_data.h"
#include "gameplay/modifiers/stat_modifier.h"

namespace Virelo {

class BulletBehavior;

class GunBehavior : public Engine::Component {
    ENGINE_COMPONENT(GunBehavior, "Virelo.GunBehavior")
public:
    Engine::Ref<Engine::Transform> shootPointTransform;
    std::string bulletPrefab;
    bool magnetBullets = false;
    Engine::Ref<Engine::ParticleSystem> muzzleParticle;

    const GunData& Data() const { return data_; }
    void SetData(GunData data) { data_ = std::move(data); }
    float Range() const { return range_; }

    void Shoot(float damage, bool isPlayer);
    void ShootAt(const glm::vec3& direction, float damage, bool isPlayer);
    void RefreshRange(std::span<const StatModifier> modifiers, float minimum);

    void Awake() override;
    void OnDestroy() override;

private:
    void Volley(const glm::vec3& aim, bool aimed, float damage, bool isPlayer);
    glm::vec3 ShootPoint() const;

    GunData data_;
    PoolGeneric<BulletBehavior>* pool_ = nullptr;
    float range_ = 1.0f;
};

}  // namespace Virelo
