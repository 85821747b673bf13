/*
 * Keeps the shown state apart from the selection: one picks the icon's sprite, the other drives
 * the highlight's fade.
 */
#include "screens/settings/settings_toggle_button.h"

#include "framework/tween/graphic_tween_cases.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {

void SettingsToggleButton::SetShownState(bool active) {
    isActive_ = active;
    Redraw();
}

void SettingsToggleButton::Redraw() {
    if (Engine::Image* image = imageRef.Get()) image->sprite = isActive_ ? activeSprite : disableSprite;
}

void SettingsToggleButton::Select() {
    SettingsButtonBase::Select();
    Engine::Image* image = selectionImage.Get();
    if (image == nullptr) return;
    // An earlier fade would go on writing alpha against the new one.
    TweenExtensions::KillIfActive(selectionTween_);
    image->SetEnabled(true);
    // Each selection fades from 0 up to 0.2, even when the row was already highlighted.
    image->color.a = 0.0f;
    selectionTween_ = GraphicTweenCases::FadeTo(image, kSelectedAlpha, kSelectDuration);
}

void SettingsToggleButton::Deselect() {
    SettingsButtonBase::Deselect();
    Engine::Image* image = selectionImage.Get();
    if (image == nullptr) return;
    // Stopped first, or a running fade would raise the alpha again after it is cleared.
    TweenExtensions::KillIfActive(selectionTween_);
    image->color.a = 0.0f;
    image->SetEnabled(false);
}

}  // namespace Virelo
