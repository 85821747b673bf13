/*
 * Carries points between world, view, viewport and screen space by chaining small steps. View
 * distance travels unchanged in z through the view, viewport and screen forms, which is what lets
 * a perspective point be projected and brought back. Rays are built from the same inverse steps,
 * starting at the near plane.
 */
#include "engine/render/camera_view.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace Engine {
namespace {

constexpr float kMinimumDepth = 1e-6f;

float AwayFromZero(float z) {
    if (std::fabs(z) >= kMinimumDepth) return z;
    // The sign is kept so a point just behind the camera stays behind; exact zero counts as in
    // front.
    return z < 0.0f ? -kMinimumDepth : kMinimumDepth;
}

}  // namespace

glm::vec3 CameraView::WorldToView(const glm::vec3& world) const {
    return glm::inverse(rotation) * (world - position);
}

glm::vec3 CameraView::ViewToWorld(const glm::vec3& view) const {
    return position + rotation * view;
}

glm::vec2 CameraView::HalfExtent() const {
    // A 60 degree field of view gives tan(30) = 0.577 as half height; an aspect of 2 makes the
    // half width 1.155.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect, halfHeight};
}

glm::vec3 CameraView::ViewToViewport(const glm::vec3& view) const {
    const glm::vec2 half = HalfExtent();
    const float divisor = orthographic ? 1.0f : AwayFromZero(view.z);
    const float ndcX = view.x / (divisor * half.x);
    const float ndcY = view.y / (divisor * half.y);
    // Maps -1..1 to 0..1: in an orthographic view of half height 5, y = 5 lands at 1 and y = 0 at
    // 0.5.
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, view.z};
}

glm::vec3 CameraView::ViewportToView(const glm::vec3& viewport) const {
    const glm::vec2 half = HalfExtent();
    // Undoes the perspective division, so a perspective point with z 0 collapses onto the camera's
    // position.
    const float scale = orthographic ? 1.0f : viewport.z;
    return {(viewport.x * 2.0f - 1.0f) * half.x * scale, (viewport.y * 2.0f - 1.0f) * half.y * scale,
            viewport.z};
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixels.width), viewport.y * static_cast<float>(pixels.height),
            viewport.z};
}

glm::vec3 CameraView::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec3 viewport{screen.x / static_cast<float>(pixels.width),
                             screen.y / static_cast<float>(pixels.height), screen.z};
    return ViewportToWorldPoint(viewport);
}

Ray CameraView::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 onNear = ViewportToView({viewport.x, viewport.y, nearClip});
    // The eye is the origin of view space, so the near-plane point is itself the perspective
    // direction; orthographic rays all run parallel.
    const glm::vec3 direction = orthographic ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::normalize(onNear);
    return Ray{ViewToWorld(onNear), rotation * direction};
}

Ray CameraView::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(
        {screen.x / static_cast<float>(pixels.width), screen.y / static_cast<float>(pixels.height), 0.0f});
}

}  // namespace Engine
