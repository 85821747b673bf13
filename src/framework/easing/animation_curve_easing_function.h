// Eases with any keyframe curve handed to a tween: the curve's keys, from time 0 to the last key's time T,
// are stretched onto t in [0, 1]. T is taken when the object is made. A curve without keys has no T: it
// is refused with an error and the easing is linear instead.
#pragma once

#include "engine/math/animation_curve.h"
#include "framework/easing/ease.h"

namespace Virelo {

class AnimationCurveEasingFunction : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(Engine::AnimationCurve curve);

    float Interpolate(float t) const override;
    const Engine::AnimationCurve& curve() const { return curve_; }

private:
    Engine::AnimationCurve curve_;
    float lastKeyTime_ = 0.0f;
};

}  // namespace Virelo
