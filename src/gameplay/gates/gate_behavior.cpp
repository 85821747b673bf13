/*
 * Carries a gate from its level record through bullet hits to its removal. TakeHit gives the
 * shared feedback and then passes the multiplier to OnHit, where a kind changes its own value.
 * Apply starts the disappearance, and Clear ends it and restores the collider and scale.
 */
#include "gameplay/gates/gate_behavior.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/easing/custom_easing_function.h"
#include "framework/easing/ease.h"
#include "framework/particles/particles_controller.h"
#include "framework/tween/transform_tween_cases.h"

namespace Virelo {

void GateBehavior::Init(const AbstractLevelData& data) {
    const auto* gate = dynamic_cast<const GateLevelData*>(&data);
    if (gate == nullptr) {
        Engine::Debug::LogError("You are trying to init GateBehavior with the wrong data!");
        return;
    }
    // Copied, so the gate does not depend on the caller's record later. SetUp comes last because
    // overrides read data_.
    data_ = *gate;
    StartOnRoad(data_.position);
    SetUp();
}

void GateBehavior::TakeHit(float /*damage*/, const glm::vec3& hitPoint, float multiplier) {
    if (!IsInitialised()) return;
    ParticlesController::PlayParticle(kHitParticle)->SetPosition(hitPoint);
    if (Virelo::AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->objectHit, 1.0f, 1.0f);
    // A hit during a running bounce starts no second one, but still reaches OnHit below, so rapid
    // fire counts in full.
    if (Engine::Transform* bouncing = bouncableVisuals.Get(); bouncing != nullptr && !bounce_.isActive()) {
        Engine::Ref<Engine::Transform> target = bouncableVisuals;
        bounce_ = TransformTweenCases::ScaleTo(bouncing, kBounceScale, kBounceDuration);
        if (auto easing = Ease::GetCustomEasing(kBounceEasing)) bounce_.SetEasingFunction(easing);
        // The callback holds the Ref, not the raw pointer, so visuals destroyed before the tween
        // ends are skipped.
        bounce_.OnComplete([target] {
            if (Engine::Transform* t = target.Get()) t->SetLocalScale(glm::vec3(1.0f));
        });
    }
    OnHit(multiplier);
}

void GateBehavior::Apply(PlayerBehavior& /*squad*/) {
    if (gatePickUpParticle.Get() == nullptr) {
        Clear();
        return;
    }
    PlayPickupEffect();
    ShrinkAndClear(gateVisuals.Get());
    SetColliderOn(gateCollider.Get(), false);
}

void GateBehavior::PlayPickupEffect() {
    PlayPickupParticle(gatePickUpParticle.Get());
}

void GateBehavior::Clear() {
    // When EndOnRoad answers false, nothing below runs and the gate stays as it is.
    if (!EndOnRoad()) return;
    gameObject()->SetActive(false);
    // Puts back what Apply changed: the collider it switched off and the scale it shrank.
    SetColliderOn(gateCollider.Get(), true);
    if (Engine::Transform* visuals = gateVisuals.Get()) visuals->SetLocalScale(glm::vec3(1.0f));
    Unregister();
}

void GateBehavior::PlayPickSound(bool positive) {
    Virelo::AudioClips* clips = AudioController::AudioClips();
    if (clips == nullptr) return;
    AudioController::PlaySound(positive ? clips->buff : clips->debuff, 1.0f, 1.0f);
}

void GateBehavior::OnDestroy() {
    bounce_.Kill();
    PickableRoadObject::OnDestroy();
}

}  // namespace Virelo
