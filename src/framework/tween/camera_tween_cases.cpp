#include "framework/tween/camera_tween_cases.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Virelo {

TweenCaseHandle CameraTweenCases::SizeTo(Engine::Camera* target, float size, float duration, float delay,
                                         bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] CameraTweenCases.SizeTo was asked for without a target");
        return {};
    }
    return CameraSize::Start(*target, size, target->gameObject(), duration, delay, unscaled, method);
}

TweenCaseHandle CameraTweenCases::FieldOfViewTo(Engine::Camera* target, float fieldOfView, float duration,
                                                float delay, bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] CameraTweenCases.FieldOfViewTo was asked for without a target");
        return {};
    }
    return CameraFOV::Start(*target, fieldOfView, target->gameObject(), duration, delay, unscaled, method);
}

}  // namespace Virelo
