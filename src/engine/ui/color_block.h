// The tints a selectable gives its target graphic in each state, a multiplier on all of them, and how
// long a change of state takes to fade in (0: at once).
#pragma once

#include "engine/math/color.h"

namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::White;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    const Color& For(SelectionState state) const {
        switch (state) {
            case SelectionState::Highlighted:
                return highlightedColor;
            case SelectionState::Pressed:
                return pressedColor;
            case SelectionState::Selected:
                return selectedColor;
            case SelectionState::Disabled:
                return disabledColor;
            case SelectionState::Normal:
                break;
        }
        return normalColor;
    }
};

}  // namespace Engine
