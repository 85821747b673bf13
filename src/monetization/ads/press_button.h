// A button that acts when it is pressed down, not on release: an ad's close button has to answer at the
// first touch. It keeps the button's tint on its target graphic.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"

namespace Virelo {

class PressButton : public Engine::Button {
    ENGINE_COMPONENT(PressButton, "Virelo.PressButton")
public:
    Engine::UiEvent<> onPress;

    void OnPointerDown(Engine::PointerEventData& data) override;
};

}  // namespace Virelo
