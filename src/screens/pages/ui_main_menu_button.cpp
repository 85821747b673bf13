/*
 * Moves a rect along x between the shown and hidden positions that Init stores; Show and Hide are
 * the same Slide with the ends swapped.
 */
#include "screens/pages/ui_main_menu_button.h"

#include "framework/tween/rect_transform_tween_cases.h"

namespace Virelo {

void UIMainMenuButton::Init(float hiddenXValue) {
    hiddenX_ = hiddenXValue;
    // Without a rect the shown x stays 0.
    if (Engine::RectTransform* target = rect.Get()) shownX_ = target->anchoredPosition().x;
}

bool UIMainMenuButton::IsSliding() const {
    return slideTween_.isActive();
}

void UIMainMenuButton::Show(bool immediately) {
    Slide(hiddenX_, shownX_, immediately, showStoreAdButtonsCurve);
}

void UIMainMenuButton::Hide(bool immediately) {
    Slide(shownX_, hiddenX_, immediately, hideStoreAdButtonsCurve);
}

void UIMainMenuButton::Slide(float fromX, float toX, bool immediately, const Engine::AnimationCurve& curve) {
    Engine::RectTransform* target = rect.Get();
    if (target == nullptr || IsSliding()) return;
    // The current y is kept, so only x moves.
    const float y = target->anchoredPosition().y;
    if (immediately) {
        target->SetAnchoredPosition({toX, y});
        return;
    }
    // Starts from the far end wherever the button stands: with shown x 120 and hidden x 300, Show
    // jumps to 300 and eases to 120.
    target->SetAnchoredPosition({fromX, y});
    slideTween_ = RectTransformTweenCases::AnchoredPositionTo(target, {toX, y}, curve, showHideDuration);
}

}  // namespace Virelo
