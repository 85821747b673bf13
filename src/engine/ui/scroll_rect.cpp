/*
 * Drag and wheel input both end in ScrollBy, which moves the content's anchored position and then
 * clamps it. LateUpdate clamps again each frame, so a change in the size of the content or
 * viewport is corrected without any input.
 */
#include "engine/ui/scroll_rect.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void ScrollRect::Start() {
    if (viewport == nullptr) return;
    if (viewport->gameObject()->GetComponent<RectMask>() == nullptr)
        viewport->gameObject()->AddComponent<RectMask>();
}

float ScrollRect::ViewportScale() const {
    // The length of the matrix's first column is the world scale along x. At scale 2 a drag of 20
    // pixels moves the content 10 units; a zero scale becomes 1 to avoid dividing by zero. Callers
    // check viewport for null first.
    const float scale = glm::length(glm::vec3(viewport->localToWorldMatrix()[0]));
    return scale > 0.0f ? scale : 1.0f;
}

void ScrollRect::ScrollBy(glm::vec2 delta) {
    if (content == nullptr || viewport == nullptr) return;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    if (delta != glm::vec2(0.0f)) content->SetAnchoredPosition(content->anchoredPosition() + delta);
    Clamp();
}

void ScrollRect::Clamp() {
    if (content == nullptr || viewport == nullptr) return;
    const UiRect& view = viewport->rect();
    // rect() also resolves the content, so it must come before localPosition() is read.
    const UiRect& own = content->rect();
    // The content's rect in the viewport's local space: its pivot sits at its local position.
    const glm::vec2 at(content->localPosition());
    const glm::vec2 lo = at + own.min();
    const glm::vec2 hi = at + own.max();
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float viewLo = view.min()[axis];
        const float viewHi = view.max()[axis];
        if (hi[axis] - lo[axis] <= viewHi - viewLo) {
            // Y points up, so top alignment matches the upper edges: a view of 0 to 100 and
            // content from -20 to 60 shift by 40.
            shift[axis] = axis == 0 ? viewLo - lo[axis] : viewHi - hi[axis];  // left / top aligned
        } else if (lo[axis] > viewLo) {
            shift[axis] = viewLo - lo[axis];
        } else if (hi[axis] < viewHi) {
            shift[axis] = viewHi - hi[axis];
        }
    }
    if (shift != glm::vec2(0.0f)) content->SetAnchoredPosition(content->anchoredPosition() + shift);
}

void ScrollRect::OnBeginDrag(PointerEventData& /*data*/) {
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (viewport == nullptr) return;
    ScrollBy(data.delta / ViewportScale());
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    dragging_ = false;
}

// Wheel up (away from the player) brings earlier content into view: the content moves down.
void ScrollRect::OnScroll(PointerEventData& data) {
    ScrollBy(-data.scrollDelta * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    Clamp();
}

}  // namespace Engine
