// The health bar over a character or an enemy: a small world-space canvas (a dark back, the trailing mask
// and the fill, both cut from the left) with its fade group, wired to the model's health. It stands a
// little above the model's top, which each model's parts give.
#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
}

namespace Virelo {

class HealthBehavior;

class HealthbarParts {
public:
    static constexpr float kLift = 0.35f;  // above the model's top

    // Where the bar stands on a model whose top is modelTop above its feet.
    static glm::vec3 Offset(float modelTop) { return {0.0f, modelTop + kLift, 0.0f}; }
    // Builds the bar under root and gives it to the health.
    static void Add(Engine::GameObject* root, HealthBehavior& health, float modelTop);
};

}  // namespace Virelo
