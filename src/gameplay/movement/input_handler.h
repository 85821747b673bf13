// Turns finger drags on the in-game display into deltas in screen widths and heights, scaled by the drag
// sensitivity: a drag across the whole width with sensitivity 1 is a delta of 1. It sits on a full-screen
// raycast target of the in-game page, under the page's controls, so a press that misses them lands here.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "framework/callbacks/simple_events.h"

namespace Virelo {

class InputHandler : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IDragHandler,
                     public Engine::IPointerUpHandler {
    ENGINE_COMPONENT(InputHandler, "Virelo.InputHandler")
public:
    float dragSensitivity = 1.0f;

    bool IsPressed() const { return isPressed_; }
    void SetIsPressed(bool pressed) { isPressed_ = pressed; }
    const glm::vec2& LastDelta() const { return lastDelta_; }
    void SetLastDelta(const glm::vec2& delta) { lastDelta_ = delta; }
    const glm::vec2& PointerDownPosition() const { return pointerDownPosition_; }

    // Raised with each drag's delta; the handler stays until its subscription goes.
    Engine::Subscription AddDragListener(SimpleVector2Event::Handler handler);

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

private:
    glm::vec2 pointerDownPosition_{0.0f};
    glm::vec2 lastDelta_{0.0f};
    bool isPressed_ = false;
    SimpleVector2Event onDrag_;
};

}  // namespace Virelo
