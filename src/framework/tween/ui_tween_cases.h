// Cases and factories for canvas groups and layout elements: page and panel fades, growing list rows.
// Each factory: target, value, then duration, delay, unscaled and update method; the started case is
// returned, and a null target is refused with an error and an inert handle.
#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class UITweenCases {
public:
    class CanvasGroupFade final : public TweenCaseFunction<CanvasGroupFade, Engine::CanvasGroup, float> {
    public:
        static float Read(const Engine::CanvasGroup& t) { return t.alpha; }
        static void Write(Engine::CanvasGroup& t, float v) { t.alpha = v; }
    };
    static TweenCaseHandle FadeTo(Engine::CanvasGroup* target, float alpha, float duration,
                                  float delay = 0.0f, bool unscaled = false,
                                  UpdateMethod method = UpdateMethod::Update);

    class LayoutElementPrefferedHeight final
        : public TweenCaseFunction<LayoutElementPrefferedHeight, Engine::LayoutElement, float> {
    public:
        static float Read(const Engine::LayoutElement& t) { return t.preferredHeight; }
        static void Write(Engine::LayoutElement& t, float v) { t.preferredHeight = v; }
    };
    static TweenCaseHandle PreferredHeightTo(Engine::LayoutElement* target, float height, float duration,
                                             float delay = 0.0f, bool unscaled = false,
                                             UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
