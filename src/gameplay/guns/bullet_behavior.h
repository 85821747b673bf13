// One pooled bullet: it flies along its forward at a constant speed until its range is used up or it
// hits something. Player bullets hit targetables, enemy bullets hit characters that are still in play,
// bullets of the two sides cancel each other, and the "Obstacle" layer stops both. A range of -1 never
// ends. A magnet bullet drifts, over its range, to a tenth of its sideways distance from the squad line.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"

namespace Virelo {

class GunBehavior;

class BulletBehavior : public Engine::Component {
    ENGINE_COMPONENT(BulletBehavior, "Virelo.BulletBehavior")
public:
    static constexpr float kUnlimitedRange = -1.0f;

    Engine::Ref<Engine::TrailRenderer> trailRenderer;

    void Launch(GunBehavior* gun, float damage, float speed, float range, bool isPlayer, bool magnet);
    void Despawn();

    GunBehavior* Gun() const { return gun_.Get(); }
    bool IsPlayerBullet() const { return isPlayer_; }
    float Damage() const { return damage_; }

    void Update() override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    Engine::Ref<GunBehavior> gun_;
    float damage_ = 0.0f;
    float speed_ = 0.0f;
    float range_ = kUnlimitedRange;
    float travelled_ = 0.0f;
    float magnetStartX_ = 0.0f;
    float magnetTargetX_ = 0.0f;
    bool isPlayer_ = false;
    bool magnet_ = false;
};

}  // namespace Virelo
