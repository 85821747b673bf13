/*
 * Computes a scale from the component's settings and a given screen size, keeping no state between
 * calls.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    constexpr float kSmallest = 1e-4f;
    if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, kSmallest);
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // With an 800x600 reference, a 1600x600 screen gives logs 1 and 0, so match 0.5 yields 2^0.5,
    // about 1.41.
    return std::max(std::exp2(logWidth + (logHeight - logWidth) * match), kSmallest);
}

}  // namespace Engine
