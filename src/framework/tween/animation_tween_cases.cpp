/*
 * Starts tweens that take an animator layer's weight from its present value to a given one. The
 * overload by name only resolves the index; the overload by index refuses a null animator, fills a
 * pooled case and starts it.
 */
#include "framework/tween/animation_tween_cases.h"

namespace Virelo {

TweenCaseHandle AnimationTweenCases::LayerWeightTo(Engine::Animator* animator, int layer, float weight,
                                                   float duration, float delay, bool unscaled,
                                                   UpdateMethod method) {
    if (animator == nullptr) {
        Engine::Debug::LogError(
            "[Tween] AnimationTweenCases.LayerWeightTo was asked for without an animator");
        return {};
    }
    AnimatorWeight* made = AnimatorWeight::Make();
    made->target = animator;
    made->layer = layer;
    // Sampled when the tween is requested, before any delay has passed.
    made->startValue = animator->GetLayerWeight(layer);
    made->endValue = weight;
    made->Configure(animator->gameObject(), duration, delay, unscaled, method);
    return made->StartTween();
}

TweenCaseHandle AnimationTweenCases::LayerWeightTo(Engine::Animator* animator, std::string_view layer,
                                                   float weight, float duration, float delay, bool unscaled,
                                                   UpdateMethod method) {
    // The 0 merely avoids a call through a null animator; the other overload then logs the error
    // and returns the empty handle.
    const int index = animator != nullptr ? animator->GetLayerIndex(layer) : 0;
    return LayerWeightTo(animator, index, weight, duration, delay, unscaled, method);
}

}  // namespace Virelo
