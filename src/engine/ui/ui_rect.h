// An axis-aligned rectangle in a RectTransform's local space (or in screen pixels, origin bottom-left,
// y up, for clip rects): its lower-left corner and its size.
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

namespace Engine {

struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }

    static UiRect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap, empty (zero size) when there is none.
    static UiRect Intersect(const UiRect& a, const UiRect& b) {
        const glm::vec2 lo(std::max(a.x, b.x), std::max(a.y, b.y));
        const glm::vec2 hi(std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height));
        return FromMinMax(lo, glm::max(lo, hi));
    }

    bool operator==(const UiRect&) const = default;
};

}  // namespace Engine
