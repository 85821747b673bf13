#include "framework/tween/sprite_renderer_tween_cases.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Virelo {

TweenCaseHandle SpriteRendererTweenCases::ColorTo(Engine::SpriteRenderer* target, Engine::Color color,
                                                  float duration, float delay, bool unscaled,
                                                  UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] SpriteRendererTweenCases.ColorTo was asked for without a target");
        return {};
    }
    return ColorChange::Start(*target, color, target->gameObject(), duration, delay, unscaled, method);
}

TweenCaseHandle SpriteRendererTweenCases::FadeTo(Engine::SpriteRenderer* target, float alpha, float duration,
                                                 float delay, bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] SpriteRendererTweenCases.FadeTo was asked for without a target");
        return {};
    }
    return Fade::Start(*target, alpha, target->gameObject(), duration, delay, unscaled, method);
}

}  // namespace Virelo
