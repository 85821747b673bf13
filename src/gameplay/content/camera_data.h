// A camera preset for the gameplay camera: where it sits relative to the squad, how it looks and whether
// the squad faces sideways under it.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/content/content_reader.h"

namespace Virelo {

class CameraData {
public:
    std::string id;
    glm::vec3 followOffset{0.0f, 20.0f, -20.0f};
    glm::vec3 rotation{0.0f, 0.0f, 0.0f};  // Euler angles, degrees
    float fov = 40.0f;
    bool isMovingSideways = false;

    // The field of view must lie in (0, 180).
    static CameraData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
