/*
 * Builds a pose from the public fields, then lets LateUpdate move its position with the target
 * while the camera is active or blending. The setters write both the field and the pose, so the
 * two stay equal. A shake runs as fade-in, hold and fade-out, which share shakeTween_ and drive
 * the amount LateUpdate reads.
 */
#include "gameplay/camera/virtual_camera.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/platform/platform_services.h"
#include "engine/time/time.h"
#include "framework/tween/tween.h"

namespace Virelo {

Engine::Transform* VirtualCamera::Target() const {
    Engine::GameObject* target = target_.Get();
    return target != nullptr ? target->transform() : nullptr;
}

void VirtualCamera::Init() {
    isActive_ = false;
    isBlending_ = false;
    // With no target yet, the position is the bare offset, as if the target stood at the origin.
    localData_.position = followOffset;
    localData_.rotation = Engine::Quaternion::Euler(followRotation);
    localData_.fov = fov;
    localData_.nearClipPlane = nearClipPlane;
    localData_.farClipPlane = farClipPlane;
    SetEnabled(false);
}

void VirtualCamera::SetTarget(Engine::Transform* target) {
    target_ = target != nullptr ? Engine::Ref<Engine::GameObject>(target->gameObject())
                                : Engine::Ref<Engine::GameObject>();
    // A null target enables the component too; LateUpdate then returns early and the pose keeps
    // its last position.
    SetEnabled(true);
}

void VirtualCamera::SetFollowOffset(const glm::vec3& offset) {
    followOffset = offset;
    localData_.position = offset;
}

void VirtualCamera::SetRotation(const glm::vec3& eulerDegrees) {
    followRotation = eulerDegrees;
    localData_.rotation = Engine::Quaternion::Euler(eulerDegrees);
}

void VirtualCamera::SetFov(float value) {
    fov = value;
    localData_.fov = value;
}

void VirtualCamera::Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {
    if (shaking_) return;
    shaking_ = true;
    // shaking_ drops at the first fade-out step, so a new shake can begin while the old fade still
    // runs; unless killed, that fade would go on writing shakeAmount_.
    shakeTween_.Kill();
    shakeAmount_ = 0.0f;
    shakeTween_ =
        Tween::DoFloat(
            0.0f, gain, fadeInTime, [this](float value) { shakeAmount_ = value; }, 0.0f, false,
            UpdateMethod::Update, this)
            .OnComplete([this, fadeOutTime, duration, gain] { HoldShake(fadeOutTime, duration, gain); });
}

void VirtualCamera::HoldShake(float fadeOutTime, float duration, float gain) {
    // A hold of 0 seconds calls back at once and gives no case: the fade-out's case is then the one to keep.
    TweenCaseHandle hold = Tween::DelayedCall(
        duration, [this, fadeOutTime, gain] { FadeShakeOut(fadeOutTime, gain); }, false, UpdateMethod::Update,
        this);
    if (hold) shakeTween_ = std::move(hold);
}

// The visible shake stops as the fade-out starts: only the amount keeps falling to 0.
void VirtualCamera::FadeShakeOut(float fadeOutTime, float gain) {
    shakeTween_ = Tween::DoFloat(
        gain, 0.0f, fadeOutTime,
        [this](float value) {
            shakeAmount_ = value;
            shaking_ = false;
        },
        0.0f, false, UpdateMethod::Update, this);
}

void VirtualCamera::LateUpdate() {
    // The blending flag lets a camera that is not active yet follow its target, so a blend heads
    // for a current pose.
    if (!isActive_ && !isBlending_) return;
    Engine::Transform* target = Target();
    if (target == nullptr) return;
    // The offset is in world axes and does not turn with the target: target (1, 0, 10) with offset
    // (0, 8, -6) gives (1, 8, 4).
    glm::vec3 position = target->position() + followOffset;
    if (shaking_) {
        // Added to a position worked out afresh each frame, so shakes do not add up to a drift. An
        // amount of 30 in a 0.02 s frame scales the random vector by 0.6.
        position +=
            Engine::PlatformServices::Random().OnUnitSphere() * shakeAmount_ * Engine::Time::DeltaTime();
    }
    localData_.position = position;
}

void VirtualCamera::OnDestroy() {
    // The shake callbacks capture a plain this, so they must not run after the component is gone.
    shakeTween_.Kill();
}

}  // namespace Virelo
