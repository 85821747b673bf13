/*
 * Pointer events only set flags; currentState combines them with the interactable and selection
 * checks whenever it is asked. Update then fades the target graphic's tint toward that state's
 * colour, and OnEnable jumps straight to it.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::selected() const {
    const EventSystem* system = EventSystem::current();
    return system != nullptr && system->currentSelectedGameObject() == gameObject();
}

SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press held while the pointer is outside does not count as pressed; it shows again if the
    // pointer returns before release.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    if (selected()) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    pointerInside_ = false;
}

void Selectable::Awake() {
    if (targetGraphic == nullptr) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Flags left from before the object was disabled must not show it as hovered or pressed.
    pointerInside_ = false;
    pointerDown_ = false;
    ApplyTint(true);
}

void Selectable::Update() {
    ApplyTint(false);
}

void Selectable::ApplyTint(bool instant) {
    if (targetGraphic == nullptr) return;
    const Color& target = colors.For(currentState());
    const float dt = static_cast<float>(World::Current().time().unscaledDelta);
    if (instant || colors.fadeDuration <= 0.0f) {
        current_ = target;
    } else {
        // Each step covers a share of the remaining distance, so the fade slows near its end: 0.02
        // s of a 0.1 s fade moves 20 percent. The cap stops a long frame from overshooting.
        current_ = Color::Lerp(current_, target, std::min(dt / colors.fadeDuration, 1.0f));
    }
    // Applied after the fade so current_ stays unscaled; a multiplier of 2 turns 0.4 into 0.8 and
    // 0.7 into 1.
    const float m = colors.colorMultiplier;
    targetGraphic->SetTint({std::min(current_.r * m, 1.0f), std::min(current_.g * m, 1.0f),
                            std::min(current_.b * m, 1.0f), std::min(current_.a * m, 1.0f)});
}

}  // namespace Engine
