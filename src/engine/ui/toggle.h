// An on/off control: a click flips isOn while interactable and raises onValueChanged with the new value;
// its graphic (a checkmark) is shown exactly while it is on. Code may set the value with or without the
// event (screens restoring saved settings do not want their own handlers to fire).
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle, "Engine.Toggle")
public:
    UiEvent<bool> onValueChanged;
    Graphic* graphic = nullptr;  // shown while on

    bool isOn() const { return isOn_; }
    // Raises onValueChanged only when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace Engine
