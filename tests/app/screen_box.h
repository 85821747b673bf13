// Where a UI element lies on the screen, for tests that check what covers what.
#pragma once

#include <ostream>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace Virelo {

// Screen pixels, y up.
struct Box {
    float left;
    float bottom;
    float right;
    float top;
};

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << "[" << box.left << ", " << box.bottom << " .. " << box.right << ", " << box.top << "]";
}

inline Box BoxOf(Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

inline Box BoxOf(Engine::Component& component) {
    return BoxOf(*Engine::RectTransform::Of(component.transform()));
}

inline bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace Virelo
