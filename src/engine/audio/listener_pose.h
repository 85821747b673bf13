// Where the sounds are heard from: world position and orientation (left-handed, Y up, +Z forward).
#pragma once

#include <glm/vec3.hpp>

namespace Engine {

struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

}  // namespace Engine
