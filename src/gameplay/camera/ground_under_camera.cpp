/*
 * Takes x and z from the main camera at each late update: a camera at (3, 12, 40) gives (3, -0.02,
 * 40).
 */
#include "gameplay/camera/ground_under_camera.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Virelo {

void GroundUnderCamera::LateUpdate() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    const glm::vec3 at = camera->transform()->position();
    transform()->SetPosition({at.x, kHeight, at.z});
}

}  // namespace Virelo
