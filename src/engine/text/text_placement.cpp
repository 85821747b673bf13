// Every run and sprite remembers its line, so placing shifts each item by its line's horizontal move plus
// the block's vertical move. The block's current top is its first line's top.
#include "engine/text/text_placement.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Engine {
namespace {

float Offset(float space, bool centre, bool far) {
    if (far) return std::floor(space);
    if (centre) return std::floor(space * 0.5f);
    return 0.0f;
}

}  // namespace

TextLayout TextPlacement::Place(TextLayout layout, float rectWidth, float rectHeight) {
    TextLayout placed = std::move(layout);
    placed.width = std::max(rectWidth, 0.0f);
    placed.height = std::max(rectHeight, 0.0f);
    if (placed.lines.empty()) return placed;

    const float top =
        Offset(placed.height - placed.preferredHeight, placed.vertical == VerticalAlignment::Middle,
               placed.vertical == VerticalAlignment::Bottom);
    const float dy = top - placed.lines.front().y;
    std::vector<float> dx(placed.lines.size());
    for (size_t i = 0; i < placed.lines.size(); ++i) {
        TextLine& line = placed.lines[i];
        const float x = Offset(placed.width - line.width, placed.horizontal == HorizontalAlignment::Centre,
                               placed.horizontal == HorizontalAlignment::Right);
        dx[i] = x - line.x;
        line.x = x;
        line.y += dy;
    }
    for (GlyphRun& run : placed.runs) {
        run.x += dx[static_cast<size_t>(run.line)];
        run.y += dy;
        run.baseline += dy;
    }
    for (SpriteBox& sprite : placed.sprites) {
        sprite.x += dx[static_cast<size_t>(sprite.line)];
        sprite.y += dy;
    }
    return placed;
}

}  // namespace Engine
