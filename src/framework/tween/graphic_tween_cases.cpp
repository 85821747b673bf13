/*
 * Starts colour and fade tweens on a UI graphic by handing each request to StartOnComponent with
 * the case type to run.
 */
#include "framework/tween/graphic_tween_cases.h"

namespace Virelo {

TweenCaseHandle GraphicTweenCases::ColorTo(Engine::Graphic* target, Engine::Color color, float duration,
                                           float delay, bool unscaled, UpdateMethod method) {
    return StartOnComponent<GraphicColor>("GraphicTweenCases.ColorTo", target, color, duration, delay,
                                          unscaled, method);
}

TweenCaseHandle GraphicTweenCases::FadeTo(Engine::Graphic* target, float alpha, float duration, float delay,
                                          bool unscaled, UpdateMethod method) {
    // GraphicColor writes the alpha too, so a colour tween and a fade running on one graphic
    // overwrite each other's alpha.
    return StartOnComponent<Fade>("GraphicTweenCases.FadeTo", target, alpha, duration, delay, unscaled,
                                  method);
}

}  // namespace Virelo
