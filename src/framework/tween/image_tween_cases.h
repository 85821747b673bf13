// Cases and factories for images: the fill amount.
// Each factory: target, value, then duration, delay, unscaled and update method; the started case is
// returned, and a null target is refused with an error and an inert handle.
#pragma once

#include "engine/ui/image.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class ImageTweenCases {
public:
    class ImageFill final : public TweenCaseFunction<ImageFill, Engine::Image, float> {
    public:
        static float Read(const Engine::Image& t) { return t.fillAmount; }
        static void Write(Engine::Image& t, float v) { t.fillAmount = v; }
    };
    static TweenCaseHandle FillTo(Engine::Image* target, float fillAmount, float duration, float delay = 0.0f,
                                  bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
