// A squash-and-stretch bounce along three authored curves (x, y and z scale over a bounce time of 0 to 1),
// each raised to an exponent. A bounce started while one runs is stronger (the exponent grows by 0.05 up to
// `maxBounceDepth`) and continues from the earliest point of the curve at the current height instead of
// jumping back to the start; a bounce that runs to its end resets the exponent to 1.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/tween_behaviours/curve_bounce_case.h"

namespace Virelo {

class JuicyBounce final : public Engine::Component {
    ENGINE_COMPONENT(JuicyBounce, "Virelo.JuicyBounce")
public:
    class TweenCaseJuicyBounce;

    // The search for the current height goes no finer than this depth, then takes the closest time seen.
    static constexpr int kMaxSearchDepth = 3;
    static constexpr float kExponentStep = 0.05f;

    float bounceDuration = 0.0f;
    float maxBounceDepth = 2.0f;  // the cap of the exponent
    Engine::AnimationCurve bounceScaleX;
    Engine::AnimationCurve bounceScaleY;
    Engine::AnimationCurve bounceScaleZ;

    // Must come before Bounce.
    void Init(Engine::Transform* target);
    void Bounce();
    // The earliest curve time whose y scale is within 0.01 of the one at the current curve time, scanning
    // in steps of 0.01 at depth 0 and 0.01 / (depth x 10) deeper.
    float FindCurveTime(int depth) const;
    void Evaluate(float time);
    void ResetState();
    void Stop();

    float curveTime() const { return curveTime_; }
    float exponent() const { return exponent_; }
    const TweenCaseHandle& bounceCase() const { return bounceCase_; }

    void OnDestroy() override { Stop(); }

private:
    float curveTime_ = 0.0f;
    float exponent_ = 1.0f;
    TweenCaseHandle bounceCase_;
    Engine::Ref<Engine::Transform> target_;
};

class JuicyBounce::TweenCaseJuicyBounce final : public CurveBounceCase<JuicyBounce, TweenCaseJuicyBounce> {};

}  // namespace Virelo
