// One pointer's state as handlers see it: where it is (screen pixels, origin bottom-left, y up), how far
// it moved, where it was pressed, and the objects that took the press and the drag.
#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    int button = 0;
    GameObject* pointerPress = nullptr;     // the object that took the press (handles down, or else click)
    GameObject* rawPointerPress = nullptr;  // what the pointer actually hit
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
};

}  // namespace Engine
