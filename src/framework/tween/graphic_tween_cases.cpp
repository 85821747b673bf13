#include "framework/tween/graphic_tween_cases.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Virelo {

TweenCaseHandle GraphicTweenCases::ColorTo(Engine::Graphic* target, Engine::Color color, float duration,
                                           float delay, bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] GraphicTweenCases.ColorTo was asked for without a target");
        return {};
    }
    return GraphicColor::Start(*target, color, target->gameObject(), duration, delay, unscaled, method);
}

TweenCaseHandle GraphicTweenCases::FadeTo(Engine::Graphic* target, float alpha, float duration, float delay,
                                          bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] GraphicTweenCases.FadeTo was asked for without a target");
        return {};
    }
    return Fade::Start(*target, alpha, target->gameObject(), duration, delay, unscaled, method);
}

}  // namespace Virelo
