// A running blend from one virtual camera to another: an eased float tween from 0 to 1 over the blend
// time moves CurrentData toward the target camera's live pose at each step. The controller applies
// CurrentData while the blend runs.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "framework/tween/tween_case_handle.h"
#include "gameplay/camera/camera_blend_data.h"
#include "gameplay/camera/camera_local_data.h"
#include "gameplay/camera/virtual_camera.h"

namespace Virelo {

class CameraBlendCase {
public:
    // Starts at once. `owner`, when given, must live for the blend to run (its tween is dropped otherwise).
    CameraBlendCase(VirtualCamera& from, VirtualCamera& to, const CameraBlendData& blendData,
                    std::function<void()> onComplete, const Engine::Object* owner = nullptr);
    ~CameraBlendCase();
    CameraBlendCase(const CameraBlendCase&) = delete;
    CameraBlendCase& operator=(const CameraBlendCase&) = delete;

    const CameraLocalData& CurrentData() const { return currentData_; }
    const CameraBlendData& BlendData() const { return blendData_; }
    bool IsRunning() const { return tween_.isActive(); }
    // Kills the tween and takes both cameras out of the blend; the completion callback does not run.
    void Stop();

private:
    void Step(float t);
    void Finish();
    void SetBlending(bool blending) const;

    Engine::Ref<VirtualCamera> from_;
    Engine::Ref<VirtualCamera> to_;
    CameraBlendData blendData_;
    std::function<void()> onComplete_;
    TweenCaseHandle tween_;
    CameraLocalData currentData_;
};

}  // namespace Virelo
