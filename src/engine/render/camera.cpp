/*
 * Picks the main camera from the registry that enabling and disabling keep up to date, and packs a
 * camera's settings, transform and screen size into a CameraView that later changes to the camera
 * do not reach.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/render/render_world.h"

namespace Engine {

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : RenderWorld::Instance().cameras()) {
        if (!camera->isMainCamera) continue;
        // Depth decides first and the enable serial only breaks ties, so registry order does not
        // matter.
        if (best == nullptr || camera->depth > best->depth ||
            (camera->depth == best->depth && camera->enabledSerial_ > best->enabledSerial_)) {
            best = camera;
        }
    }
    return best;
}

int Camera::pixelWidth() const {
    // A screen reporting 0 counts as 1 pixel, which keeps the division in aspect() valid.
    return std::max(1, PlatformServices::Screen().Width());
}

int Camera::pixelHeight() const {
    return std::max(1, PlatformServices::Screen().Height());
}

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float widthOverHeight) {
    // The finite test also catches NaN, which the comparison with 0 would let through. A refused
    // value leaves any earlier override in place.
    if (!std::isfinite(widthOverHeight) || widthOverHeight <= 0.0f) {
        Debug::LogWarningf("{} Aspect {} refused: it must be a positive number", Tag(), widthOverHeight);
        return;
    }
    aspectOverride_ = widthOverHeight;
}

CameraView Camera::View() const {
    CameraView view;
    view.position = transform()->position();
    view.rotation = transform()->rotation();
    view.orthographic = orthographic;
    view.fieldOfView = fieldOfView;
    view.orthographicSize = orthographicSize;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    view.aspect = aspect();
    view.pixels = {pixelWidth(), pixelHeight()};
    return view;
}

void Camera::OnEnable() {
    // A new serial on each enable lets a camera that is switched off and on win ties again.
    enabledSerial_ = RenderWorld::Instance().NextEnableSerial();
    RenderWorld::Instance().Add(this);
}

void Camera::OnDisable() {
    RenderWorld::Instance().Remove(this);
}

}  // namespace Engine
