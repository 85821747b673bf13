/*
 * Tests interactability when the click arrives, not at the press, before invoking onClick.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Engine
