// How the savable obstacle shows its health on the obstacle component of the same object.
#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Virelo {

class ObstacleHealthText {
public:
    // The value as text in the obstacle's health text; "ObstacleBehavior not found" or "Field is null"
    // when either is missing.
    static void Write(Engine::GameObject& object, int value);
};

}  // namespace Virelo
