// Scrolls a content rect inside a viewport, by dragging (the drag handlers) and by the mouse wheel, on the
// axes allowed. The content never leaves the viewport uncovered: along an axis where it is larger it is
// clamped so its edges stay outside the viewport's; where it is smaller it sits at the top / left edge.
// Clipping of drawing and pointer hits is the viewport's RectMask, added at Start when missing.
// Assumptions: content is a child of the viewport; neither is rotated (drags are converted to viewport
// units by its world scale).
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect, "Engine.ScrollRect")
public:
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 20.0f;  // viewport units per wheel step

    bool dragging() const { return dragging_; }
    // Moves the content by this much (viewport units) on the allowed axes, then clamps it.
    void ScrollBy(glm::vec2 delta);
    void Clamp();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void Start() override;
    void LateUpdate() override;

private:
    float ViewportScale() const;
    bool dragging_ = false;
};

}  // namespace Engine
