// A side button of the main menu that slides in from and out to a fixed anchored x (the hidden x is that
// value itself, not an offset from the shown x). A slide asked for while one runs is dropped, so the
// button ends where the running slide ends.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class UIMainMenuButton {
public:
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::Button> button;
    Engine::AnimationCurve showStoreAdButtonsCurve =
        Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve hideStoreAdButtonsCurve =
        Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float showHideDuration = 0.3f;

    // Keeps the hidden x and reads the shown x from the rect as it is now.
    void Init(float hiddenXValue);
    void Show(bool immediately = false);
    void Hide(bool immediately = false);

    Engine::Button* Button() const { return button.Get(); }
    float ShownX() const { return shownX_; }
    float HiddenX() const { return hiddenX_; }
    bool IsSliding() const;

private:
    void Slide(float fromX, float toX, bool immediately, const Engine::AnimationCurve& curve);

    float shownX_ = 0.0f;
    float hiddenX_ = 0.0f;
    TweenCaseHandle slideTween_;
};

}  // namespace Virelo
