// A view into the world: perspective (vertical field of view in degrees) or orthographic (half height in
// world units), near and far planes, and an aspect that follows the screen unless overridden. It draws to
// the whole logical screen, so its pixel size is the screen's. Conventions: left-handed, Y up, the camera
// looks along its object's +Z; screen points are pixels with the origin bottom-left, y up, and z the
// distance along the view.
//
// Which camera is main: among the live cameras flagged isMainCamera, the one with the highest depth; on
// equal depth, the one enabled most recently. So a loading camera flagged main with a higher depth stays
// main until it is disabled or destroyed, and the game camera takes over without any hand-off code.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/camera_view.h"
#include "engine/render/ray.h"

namespace Engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera, "Engine.Camera")
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    bool isMainCamera = true;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n set: objects on layer n are drawn

    // The main camera as described above, or null when there is none.
    static Camera* Main();

    float aspect() const;
    void SetAspect(float widthOverHeight);
    void ResetAspect() { aspectOverride_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    CameraView View() const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreenPoint(world); }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const { return View().ScreenToWorldPoint(screen); }
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const {
        return View().WorldToViewportPoint(world);
    }
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const {
        return View().ViewportToWorldPoint(viewport);
    }
    Ray ScreenPointToRay(const glm::vec3& screen) const { return View().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(const glm::vec3& viewport) const { return View().ViewportPointToRay(viewport); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;
    std::optional<float> aspectOverride_;
    uint64_t enabledSerial_ = 0;
    int registryIndex_ = -1;
};

}  // namespace Engine
