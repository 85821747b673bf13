// Fits the logical screen into an output of another size: scaled uniformly as large as it fits, centred,
// with bars on the two sides that are left over. Maps points both ways (pixels, y down, as windows and
// SDL count them). An output of zero size (a minimised window) is treated as the logical size, so the
// mapping never divides by zero; the window keeps its last non-zero size for that reason too. It sits with
// the screen's metrics, below both the renderer that draws through it and the input that maps through it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/screen_metrics.h"

namespace Engine {

struct Letterbox {
    ScreenSize logical{1, 1};
    ScreenSize output{1, 1};
    float scale = 1.0f;
    glm::vec2 offset{0.0f};  // output pixels from the output's top-left to the logical screen's

    static Letterbox Fit(ScreenSize output, ScreenSize logical);

    glm::vec2 OutputToLogical(const glm::vec2& outputPixel) const { return (outputPixel - offset) / scale; }
    glm::vec2 LogicalToOutput(const glm::vec2& logicalPixel) const { return logicalPixel * scale + offset; }
    // The logical screen's area in output pixels, rounded to whole pixels.
    ScreenRect OutputRect() const;
};

}  // namespace Engine
