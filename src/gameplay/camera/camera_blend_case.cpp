/*
 * Blends a camera pose from one virtual camera to another with a tween that runs from 0 to 1 over
 * the blend time. Both cameras are marked as blending from construction until Finish or Stop. The
 * result builds up in currentData_, and the cameras' own poses are not written.
 */
#include "gameplay/camera/camera_blend_case.h"

#include <algorithm>
#include <utility>

#include "engine/math/quaternion.h"
#include "framework/tween/tween.h"
#include "gameplay/camera/virtual_camera.h"

namespace Virelo {

CameraBlendCase::CameraBlendCase(VirtualCamera& from, VirtualCamera& to, const CameraBlendData& blendData,
                                 std::function<void()> onComplete, const Engine::Object* owner)
    : from_(&from),
      to_(&to),
      blendData_(blendData),
      onComplete_(std::move(onComplete)),
      currentData_(from.LocalData()) {
    SetBlending(true);
    tween_ = Tween::DoFloat(
                 0.0f, 1.0f, blendData.BlendTime, [this](float t) { Step(t); }, 0.0f, false,
                 UpdateMethod::Update, owner)
                 .SetEasing(blendData.BlendEaseType)
                 .OnComplete([this] { Finish(); });
}

CameraBlendCase::~CameraBlendCase() {
    // The tween's callbacks hold this object's address, so the tween must not outlive it. The
    // blending marks are left as they are; Stop is what clears them early.
    tween_.Kill();
}

void CameraBlendCase::Stop() {
    tween_.Kill();
    SetBlending(false);
}

// Each step moves on from the previous step's result rather than from the start pose; it still lands on
// the target's pose at t = 1.
void CameraBlendCase::Step(float t) {
    // The target is read afresh on each step, so a moving camera is followed; once it is
    // destroyed, the pose stays where it was.
    const VirtualCamera* to = to_.Get();
    if (to == nullptr) return;
    const CameraLocalData& target = to->LocalData();
    const float k = std::clamp(t, 0.0f, 1.0f);
    // Going from 0 to 10 with steps at t = 0.25, 0.5 and 1 gives 2.5, then 6.25, then 10, so the
    // path depends on how many steps there are.
    currentData_.position += (target.position - currentData_.position) * k;
    currentData_.rotation = Engine::Quaternion::Slerp(currentData_.rotation, target.rotation, k);
    currentData_.fov += (target.fov - currentData_.fov) * k;
    currentData_.nearClipPlane += (target.nearClipPlane - currentData_.nearClipPlane) * k;
    currentData_.farClipPlane += (target.farClipPlane - currentData_.farClipPlane) * k;
}

void CameraBlendCase::Finish() {
    // The marks are cleared first, so the callback finds neither camera blending and may start
    // another blend without having its marks wiped afterwards.
    SetBlending(false);
    if (onComplete_) onComplete_();
}

void CameraBlendCase::SetBlending(bool blending) const {
    if (VirtualCamera* from = from_.Get()) from->SetIsBlending(blending);
    if (VirtualCamera* to = to_.Get()) to->SetIsBlending(blending);
}

}  // namespace Virelo
