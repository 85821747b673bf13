/*
 * Fit stores one uniform scale and a centring offset; OutputRect and the header's two point
 * mappings then work from those numbers alone.
 */
#include "engine/platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Letterbox Letterbox::Fit(ScreenSize output, ScreenSize logical) {
    Letterbox box;
    // Sides below 1 become 1, so neither the ratios below nor OutputToLogical divides by zero.
    box.logical = {std::max(1, logical.width), std::max(1, logical.height)};
    box.output = output.width > 0 && output.height > 0 ? output : box.logical;
    const auto lw = static_cast<float>(box.logical.width);
    const auto lh = static_cast<float>(box.logical.height);
    const auto ow = static_cast<float>(box.output.width);
    const auto oh = static_cast<float>(box.output.height);
    // The tighter axis wins: 1280x720 into 1000x1000 gives min(0.78125, 1.39) = 0.78125, so offset
    // (0, 218.75).
    box.scale = std::min(ow / lw, oh / lh);
    box.offset = {(ow - lw * box.scale) * 0.5f, (oh - lh * box.scale) * 0.5f};
    return box;
}

ScreenRect Letterbox::OutputRect() const {
    const glm::vec2 topLeft = LogicalToOutput({0.0f, 0.0f});
    const glm::vec2 bottomRight =
        LogicalToOutput({static_cast<float>(logical.width), static_cast<float>(logical.height)});
    const int x = static_cast<int>(std::lround(topLeft.x));
    const int y = static_cast<int>(std::lround(topLeft.y));
    // Size is the difference of rounded corners: 218.75 and 781.25 give y 219, height 562.
    return {x, y, static_cast<int>(std::lround(bottomRight.x)) - x,
            static_cast<int>(std::lround(bottomRight.y)) - y};
}

}  // namespace Engine
