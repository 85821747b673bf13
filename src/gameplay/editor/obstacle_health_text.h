// How the savable obstacle finds the health text of the obstacle component on its object. The lookup is
// replaceable, so the editing tools can be checked without a full obstacle.
#pragma once

#include <functional>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Virelo {

class ObstacleHealthText {
public:
    struct Found {
        bool hasObstacle = false;
        Engine::Text* text = nullptr;
    };
    using Lookup = std::function<Found(Engine::GameObject&)>;

    // By default: the ObstacleBehavior on the object, which shows no health text of its own yet.
    static Lookup& Installed();
    static void Reset();
    // The value as text; "ObstacleBehavior not found" or "Field is null" when either is missing.
    static void Write(Engine::GameObject& object, int value);
};

}  // namespace Virelo
