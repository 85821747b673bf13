/*
 * Starts a fill tween on an image by handing the request, its fill amount unclamped, to
 * StartOnComponent with ImageFill.
 */
#include "framework/tween/image_tween_cases.h"

namespace Virelo {

TweenCaseHandle ImageTweenCases::FillTo(Engine::Image* target, float fillAmount, float duration, float delay,
                                        bool unscaled, UpdateMethod method) {
    return StartOnComponent<ImageFill>("ImageTweenCases.FillTo", target, fillAmount, duration, delay,
                                       unscaled, method);
}

}  // namespace Virelo
