/*
 * Starts tweens on a named material property. Both factories go through one template, which
 * refuses a null material, fills a case and starts it. From then on the case drives itself through
 * the Read and Write of its kind.
 */
#include "framework/tween/material_tween_cases.h"

#include "engine/log/debug.h"

namespace Virelo {
namespace {

template <typename Kind, typename Value>
TweenCaseHandle StartOn(const std::shared_ptr<Engine::Material>& material, const std::string& property,
                        Value end, float duration, float delay, bool unscaled, UpdateMethod method) {
    if (material == nullptr) {
        Engine::Debug::LogError("[Tween] A material tween was asked for without a material");
        return {};
    }
    // The case is made only after the null check, so a refused call leaves no unused case behind.
    Kind* made = Kind::Make();
    made->property = property;
    // Read when the factory is called, not when the delay ends: a change made to the property
    // during the delay does not move the start.
    made->startValue = Kind::Read(*material, property);
    made->endValue = end;
    made->material = material;
    made->Configure(nullptr, duration, delay, unscaled, method);  // no scene object: always valid
    return made->StartTween();
}

}  // namespace

TweenCaseHandle MaterialTweenCases::ColorTo(const std::shared_ptr<Engine::Material>& material,
                                            const std::string& property, Engine::Color color, float duration,
                                            float delay, bool unscaled, UpdateMethod method) {
    return StartOn<MaterialColor>(material, property, color, duration, delay, unscaled, method);
}

TweenCaseHandle MaterialTweenCases::FloatTo(const std::shared_ptr<Engine::Material>& material,
                                            const std::string& property, float value, float duration,
                                            float delay, bool unscaled, UpdateMethod method) {
    return StartOn<MaterialFloat>(material, property, value, duration, delay, unscaled, method);
}

}  // namespace Virelo
