// A control the player can use: interactable (and-ed with the canvas groups above it), a state from the
// pointer and the selection (disabled, pressed, highlighted, selected, normal, in that precedence), and a
// colour tint of its target graphic per state, faded over the block's duration in unscaled time.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/color_block.h"
#include "engine/ui/event_handlers.h"

namespace Engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_COMPONENT(Selectable, "Engine.Selectable")
public:
    bool interactable = true;
    ColorBlock colors;
    Graphic* targetGraphic = nullptr;  // defaults to the graphic on the same object

    bool IsInteractable() const;
    SelectionState currentState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    bool selected() const;

private:
    void ApplyTint(bool instant);
    Color current_ = Color::White;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace Engine
