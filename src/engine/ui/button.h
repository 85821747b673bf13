// A selectable that raises onClick when clicked while interactable. A button that is not interactable
// still takes the click (it does not fall through to its parents), it just does nothing.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button, "Engine.Button")
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace Engine
