// A frame on the road that changes the squad when a character walks through it. This is the part every
// gate shares: the set-up from its element record, the bounce and sound of a bullet hit, the taking, and
// the disappearance (at once without a pickup particle; else a 0.4 s shrink while the particle plays,
// whichever ends first clearing it). The squad's detector and bullets see it as a target.
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/gates/pickable_road_object.h"
#include "gameplay/levels/gate_level_data.h"
#include "gameplay/road/i_targetable.h"

namespace Virelo {

class GateBehavior : public PickableRoadObject, public ITargetable {
    ENGINE_COMPONENT(GateBehavior, "Virelo.GateBehavior")
public:
    static constexpr const char* kHitParticle = "Gate Hit";
    static constexpr const char* kBounceEasing = "Reversable Bounce";
    static constexpr float kBounceScale = 1.1f;
    static constexpr float kBounceDuration = 0.15f;

    Engine::Ref<Engine::Collider> gateCollider;
    Engine::Ref<Engine::ParticleSystem> gatePickUpParticle;
    Engine::Ref<Engine::Transform> gateVisuals;
    Engine::Ref<Engine::Transform> bouncableVisuals;

    const GateLevelData& Data() const { return data_; }

    void Init(const AbstractLevelData& data) override;
    void TakeHit(float damage, const glm::vec3& hitPoint, float multiplier) override;
    virtual void Apply(PlayerBehavior& squad);
    virtual void PlayPickupEffect();
    void Clear() override;

    static void PlayPickSound(bool positive);

    void OnDestroy() override;

protected:
    // The kind's own set-up, once the record has been taken.
    virtual void SetUp() {}
    // A hit by a squad bullet; multiplier is the firing gun's damageMultiplier.
    virtual void OnHit(float /*multiplier*/) {}
    void Take(PlayerBehavior& squad) override { Apply(squad); }

    GateLevelData data_;

private:
    TweenCaseHandle bounce_;
};

}  // namespace Virelo
