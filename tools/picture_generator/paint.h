// What a shape is filled with: one colour, or a vertical gradient between two colours over a band of rows
// (clamped above and below the band). Gradients mix the straight RGBA channels linearly.
#pragma once

#include "color.h"

namespace PictureGenerator {

class Paint {
public:
    static Paint Solid(Color color) { return {color, color, 0.0f, 1.0f}; }
    // topY and bottomY are canvas rows (y grows downwards); topY must lie above bottomY.
    static Paint VerticalGradient(Color top, Color bottom, float topY, float bottomY) {
        return {top, bottom, topY, bottomY};
    }

    Color At(float y) const;

private:
    Paint(Color top, Color bottom, float topY, float bottomY)
        : top_(top), bottom_(bottom), topY_(topY), bottomY_(bottomY) {}

    Color top_;
    Color bottom_;
    float topY_;
    float bottomY_;
};

}  // namespace PictureGenerator
