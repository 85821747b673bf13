// A camera pose that follows a target at a fixed offset and can shake. The controller copies the active
// one onto the engine camera late in the frame; this component follows earlier in the same late step
// (lower execution order), so the copied pose already includes the target's move of this frame.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/camera/camera_local_data.h"
#include "gameplay/camera/camera_type.h"

namespace Engine {
class Transform;
}

namespace Virelo {

class VirtualCamera : public Engine::Component {
    ENGINE_COMPONENT(VirtualCamera, "Virelo.VirtualCamera")
    ENGINE_EXECUTION_ORDER(900)
public:
    CameraType cameraType = CameraType::Gameplay;
    float fov = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000.0f;
    glm::vec3 followOffset{0.0f};
    glm::vec3 followRotation{0.0f};  // Euler angles, degrees

    CameraType GetCameraType() const { return cameraType; }
    bool IsActive() const { return isActive_; }
    void SetIsActive(bool active) { isActive_ = active; }
    bool IsBlending() const { return isBlending_; }
    void SetIsBlending(bool blending) { isBlending_ = blending; }
    const CameraLocalData& LocalData() const { return localData_; }
    // Null before a target is set and once the target's object is gone.
    Engine::Transform* Target() const;
    bool IsShaking() const { return shaking_; }
    float ShakeAmount() const { return shakeAmount_; }

    // Not active nor blending, the pose from the fields; disabled until it has a target.
    void Init();
    // Follows the target from now on (the component is enabled).
    void SetTarget(Engine::Transform* target);
    void SetFollowOffset(const glm::vec3& offset);
    void SetRotation(const glm::vec3& eulerDegrees);
    void SetFov(float value);
    // Fades the shake in to gain, holds it for duration, then fades it out; ignored while one runs.
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain);

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void HoldShake(float fadeOutTime, float duration, float gain);
    void FadeShakeOut(float fadeOutTime, float gain);

    bool shaking_ = false;
    float shakeAmount_ = 0.0f;
    TweenCaseHandle shakeTween_;
    bool isActive_ = false;
    bool isBlending_ = false;
    CameraLocalData localData_;
    Engine::Ref<Engine::GameObject> target_;
};

}  // namespace Virelo
