// One thing the player did, already in the game's terms: positions in logical screen pixels with the
// origin at the bottom-left and y up (as Camera::WorldToScreenPoint gives them), buttons 0 (left / touch),
// 1 (right), 2 (middle).
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/input/key_code.h"

namespace Engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusLost };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    glm::vec2 position{0.0f};  // pointer events
    int button = 0;            // PointerDown / PointerUp
    glm::vec2 wheel{0.0f};     // Wheel: x right, y up (away from the player)
    KeyCode key = KeyCode::Escape;
    std::string text;     // Text: UTF-8
    bool repeat = false;  // KeyDown: sent again by the keyboard's auto-repeat while the key is held
};

}  // namespace Engine
