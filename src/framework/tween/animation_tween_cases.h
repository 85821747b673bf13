// Cases and factories for animators: a layer's weight, by index or by name.
#pragma once

#include <string_view>

#include "engine/render/animator.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

// Tweens the weight of one animator layer. A factory fills a pooled case with the animator, the
// layer and both weights before starting it; the case then writes interpolated weights as it is
// invoked, and the exact end weight through ApplyEndValue.
class AnimationTweenCases {
public:
    class AnimatorWeight final : public PooledTweenCase<AnimatorWeight, TweenCase> {
    public:
        Engine::Animator* target = nullptr;
        int layer = 0;
        float startValue = 0.0f;
        float endValue = 0.0f;
        // Nothing is written when EasedState gives false. Otherwise a start of 0.2, an end of 1.0
        // and an eased state of 0.5 set the weight to 0.6.
        void Invoke(float) override {
            float eased = 0.0f;
            if (EasedState(eased)) target->SetLayerWeight(layer, TweenLerp(startValue, endValue, eased));
        }
        void ApplyEndValue() override { target->SetLayerWeight(layer, endValue); }

    protected:
        // Drops the animator so that a pooled case holds no stale pointer; the factory overwrites
        // the numbers on the next use.
        void ClearValues() override { target = nullptr; }
    };

    static TweenCaseHandle LayerWeightTo(Engine::Animator* animator, int layer, float weight, float duration,
                                         float delay = 0.0f, bool unscaled = false,
                                         UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle LayerWeightTo(Engine::Animator* animator, std::string_view layer, float weight,
                                         float duration, float delay = 0.0f, bool unscaled = false,
                                         UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
