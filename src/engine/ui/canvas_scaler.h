// Decides a root canvas's scale factor from the screen size. ConstantPixelSize uses scaleFactor as given.
// ScaleWithScreenSize compares the screen with the reference resolution and blends width and height by
// matchWidthOrHeight (0: follow width, 1: follow height) in log space, so a screen twice as wide and half
// as tall at match 0.5 keeps scale 1. The canvas size is then the screen size divided by the scale.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler, "Engine.CanvasScaler")
public:
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // The scale for a screen of this size in pixels; never zero or negative.
    float ScaleFor(glm::vec2 screen) const;
};

}  // namespace Engine
