/*
 * Plays scale curves onto one transform: Bounce starts a case, and that case calls Evaluate with
 * the curve time at each step. Init must supply the transform first, and bounceCase_ lets a new
 * Bounce or a Stop end the current run.
 */
#include "framework/tween_behaviours/simple_bounce.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {

void SimpleBounce::Init(Engine::Transform* target) {
    target_ = target != nullptr ? Engine::Ref<Engine::Transform>(target->gameObject(), target) : nullptr;
}

void SimpleBounce::Bounce(SimpleCallback callback) {
    const Engine::Transform* target = target_.Get();
    if (target == nullptr) {
        Engine::Debug::LogWarning("[SimpleBounce] Bounce needs Init with a living transform first");
        return;
    }
    // The old case is ended first, as two live cases would both write the same scale.
    TweenExtensions::KillIfActive(bounceCase_);
    bounceCase_ =
        TweenCaseSimpleBounce::Start(*this, *target, 0.0f, 1.0f, bounceDuration, std::move(callback));
}

void SimpleBounce::Evaluate(float time) {
    if (Engine::Transform* target = target_.Get())
        target->SetLocalScale(
            {bounceScaleX.Evaluate(time), bounceScaleY.Evaluate(time), bounceScaleZ.Evaluate(time)});
}

void SimpleBounce::Stop() {
    if (!bounceCase_) return;
    if (!bounceCase_.isKilled()) bounceCase_.Kill();
    bounceCase_ = {};
}

}  // namespace Virelo
