// A snapshot of a camera: where it stands, how it projects, and the pixel size of what it draws to. All
// projection math lives here, so the Camera component and the render backend agree by construction.
//
// Spaces: world (left-handed, Y up); view (x right, y up, z forward along the camera's +Z, so z is the
// distance along the view); viewport ((0, 0) bottom-left to (1, 1) top-right, z = view distance);
// screen (pixels, origin bottom-left, y up, z = view distance). Perspective divides x and y by z;
// orthographic does not. The vertical field of view is in degrees; orthographicSize is half the height.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/platform/screen_metrics.h"
#include "engine/render/ray.h"

namespace Engine {

struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float aspect = 9.0f / 16.0f;  // width over height
    ScreenSize pixels{540, 960};

    glm::vec3 WorldToView(const glm::vec3& world) const;
    glm::vec3 ViewToWorld(const glm::vec3& view) const;
    glm::vec3 forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }

    // Half the visible width and height at view distance 1 (perspective) or in world units (orthographic).
    glm::vec2 HalfExtent() const;

    // A point at view depth z <= 0 (behind a perspective camera) projects through the same formula with
    // the depth clamped away from zero, so the result is finite; its negative z tells the caller.
    glm::vec3 ViewToViewport(const glm::vec3& view) const;
    glm::vec3 ViewportToView(const glm::vec3& viewport) const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const {
        return ViewToViewport(WorldToView(world));
    }
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const {
        return ViewToWorld(ViewportToView(viewport));
    }
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The ray starts on the near plane; its z input is ignored.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;
};

}  // namespace Engine
