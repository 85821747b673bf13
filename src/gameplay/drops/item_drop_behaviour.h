// A pickup that falls onto the road, waits its collect delay after landing, and flies into the first
// character that touches it, then pays: its currency amount, or health for the whole squad.
//
// The character is held as a Ref: characters can be destroyed while a pickup flies to them (a gun
// character at once, every character on a squad reset), and then the pickup still pays but shows no
// particle. Every tween and delayed call it starts is killed when it is picked or despawned, so a pooled
// copy spawned again never inherits a pending trigger or flight of its previous life.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/drops/base_drop_behaviour.h"

namespace Virelo {

class ItemDropBehaviour : public BaseDropBehaviour {
    ENGINE_COMPONENT(ItemDropBehaviour, "Virelo.ItemDropBehaviour")
public:
    static constexpr float kFlightDuration = 0.2f;
    static constexpr float kFlightHeight = 0.625f;
    static constexpr float kHealVolume = 0.35f;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Collider> triggerRef;
    Engine::Ref<Engine::GameObject> trailObject;

    void Init(const DropData& data, float collectDelay, bool flag) override;
    void Fall(const glm::vec3& target, const Engine::AnimationCurve& horizontalCurve,
              const Engine::AnimationCurve& verticalCurve, float time) override;
    void Pickup(CharacterBehavior& character, bool animated) override;
    void EnableCollect() override;

    // Back to the pool, paying nothing.
    void Despawn();

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnDestroy() override;

private:
    void OnLanded();
    void Collect();
    void PayMoney(CharacterBehavior* character) const;
    void SetAnimator(bool on) const;
    void SetTrail(bool on) const;
    void SetTrigger(bool on) const;
    void KillTweens();

    TweenCaseHandle fallXZ_;
    TweenCaseHandle fallY_;
    TweenCaseHandle collectDelayCall_;
    TweenCaseHandle flight_;
    Engine::Ref<CharacterBehavior> character_;
    Engine::Subscription squadCleared_;
    bool inPlay_ = false;
};

}  // namespace Virelo
