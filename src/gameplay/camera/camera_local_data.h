// A camera pose: where the camera sits, how it turns, and its lens. Virtual cameras keep one each, and the
// controller copies one onto the engine camera.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/quaternion.h"

namespace Virelo {

struct CameraLocalData {
    glm::vec3 position{0.0f};
    glm::quat rotation = Engine::Quaternion::Identity;
    float fov = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
};

}  // namespace Virelo
