// What the UI draws this frame, in draw order, over the world: quads in screen pixels with the origin at
// the top-left and y down (as SDL draws). Each quad has four corners (top-left, top-right, bottom-right,
// bottom-left, so rotated and skewed quads work), a colour that tints the texture or fills the quad, an
// optional texture with one UV per corner, and an optional clip rectangle (scroll views, masks).
// The UI toolkit fills it each frame; the backend draws it after the world.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture_handle.h"

namespace Engine {

// Pixels, origin top-left, y down.
struct UiClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const UiClipRect&) const = default;
};

struct UiQuad {
    std::array<glm::vec2, 4> corners{};  // top-left, top-right, bottom-right, bottom-left
    Color color = Color::White;
    TextureHandle texture;
    std::array<glm::vec2, 4> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    std::optional<UiClipRect> clip;
};

class UiDrawList {
public:
    void Clear() { quads_.clear(); }
    void Add(const UiQuad& quad) { quads_.push_back(quad); }
    // An axis-aligned rectangle: top-left corner, width, height.
    void AddRect(float x, float y, float width, float height, Color color, TextureHandle texture = {},
                 std::optional<UiClipRect> clip = std::nullopt);

    const std::vector<UiQuad>& quads() const { return quads_; }
    size_t size() const { return quads_.size(); }
    bool empty() const { return quads_.empty(); }

private:
    std::vector<UiQuad> quads_;
};

}  // namespace Engine
