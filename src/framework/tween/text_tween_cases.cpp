/*
 * Starts a font-size tween on a UI text, from its size at the call to a given one; a null text
 * gives a logged error and an empty handle.
 */
#include "framework/tween/text_tween_cases.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Virelo {

TweenCaseHandle TextTweenCases::FontSizeTo(Engine::Text* text, int size, float duration, float delay,
                                           bool unscaled, UpdateMethod method) {
    if (text == nullptr) {
        Engine::Debug::LogError("[Tween] TextTweenCases.FontSizeTo was asked for without a text");
        return {};
    }
    TextFontSize* made = TextFontSize::Make();
    made->target = text;
    // Read now, not after the delay.
    made->startValue = text->fontSize();
    made->endValue = size;
    made->Configure(text->gameObject(), duration, delay, unscaled, method);
    return made->StartTween();
}

}  // namespace Virelo
