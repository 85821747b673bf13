/*
 * Starts colour and fade tweens on sprite renderers by passing the arguments on unchanged, with
 * the case type that decides what is read and written.
 */
#include "framework/tween/sprite_renderer_tween_cases.h"

namespace Virelo {

TweenCaseHandle SpriteRendererTweenCases::ColorTo(Engine::SpriteRenderer* target, Engine::Color color,
                                                  float duration, float delay, bool unscaled,
                                                  UpdateMethod method) {
    return StartOnComponent<ColorChange>("SpriteRendererTweenCases.ColorTo", target, color, duration, delay,
                                         unscaled, method);
}

TweenCaseHandle SpriteRendererTweenCases::FadeTo(Engine::SpriteRenderer* target, float alpha, float duration,
                                                 float delay, bool unscaled, UpdateMethod method) {
    // ColorChange writes all four channels, so if both run on one sprite, the later write in a
    // step decides the alpha.
    return StartOnComponent<Fade>("SpriteRendererTweenCases.FadeTo", target, alpha, duration, delay, unscaled,
                                  method);
}

}  // namespace Virelo
