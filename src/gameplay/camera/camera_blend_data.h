// How long and with what easing the controller blends from one virtual camera to another, and the
// per-pair overrides of that.
#pragma once

#include "framework/easing/ease.h"
#include "gameplay/camera/camera_type.h"

namespace Virelo {

struct CameraBlendData {
    float BlendTime = 0.5f;
    Ease::Type BlendEaseType = Ease::Type::SineInOut;
};

struct CameraBlendSettings {
    CameraType firstCameraType = CameraType::Gameplay;
    CameraType secondCameraType = CameraType::Gameplay;
    CameraBlendData blendData;
};

}  // namespace Virelo
