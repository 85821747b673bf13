#include "framework/tween/image_tween_cases.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Virelo {

TweenCaseHandle ImageTweenCases::FillTo(Engine::Image* target, float fillAmount, float duration, float delay,
                                        bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] ImageTweenCases.FillTo was asked for without a target");
        return {};
    }
    return ImageFill::Start(*target, fillAmount, target->gameObject(), duration, delay, unscaled, method);
}

}  // namespace Virelo
