/*
 * Runs the base button's press handling first, then raises onPress if interactable.
 */
#include "monetization/ads/press_button.h"

namespace Virelo {

void PressButton::OnPointerDown(Engine::PointerEventData& data) {
    Engine::Button::OnPointerDown(data);
    if (IsInteractable()) onPress.Invoke();
}

}  // namespace Virelo
