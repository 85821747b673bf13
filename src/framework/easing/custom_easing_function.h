// An authored easing curve with a name, registered at start-up and found by name (Ease::GetCustomEasing).
// The curve's keys run from time 0 to some time T; Interpolate stretches them onto t in [0, 1] by
// evaluating the curve at T * t. Init caches T, so it must run after the fields are set (the constructor
// and Ease::RegisterCustomEasings call it). A curve without keys has no T: Init logs an error and gives
// the easing the default ease-in-out curve instead, the same shape a missing easing gets.
#pragma once

#include <string>

#include "engine/math/animation_curve.h"
#include "framework/easing/ease.h"

namespace Virelo {

class CustomEasingFunction : public Ease::IEasingFunction {
public:
    CustomEasingFunction() = default;
    CustomEasingFunction(std::string name, Engine::AnimationCurve curve);

    // Keys (0, 0) and (1, 1) with flat tangents: 3t^2 - 2t^3 on [0, 1], 0 below and 1 above.
    static Engine::AnimationCurve DefaultCurve();

    void Init();
    const std::string& Name() const { return name; }
    float Interpolate(float t) const override;

    // Authored fields, in this order.
    std::string name;
    Engine::AnimationCurve easingCurve;

private:
    float lastKeyTime_ = 0.0f;
};

}  // namespace Virelo
