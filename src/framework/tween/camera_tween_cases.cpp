/*
 * Starts tweens of a camera's size and field of view. Both factories forward their arguments
 * unchanged to StartOnComponent and differ only in the case type they select, the value they pass
 * and the name they give for themselves.
 */
#include "framework/tween/camera_tween_cases.h"

namespace Virelo {

TweenCaseHandle CameraTweenCases::SizeTo(Engine::Camera* target, float size, float duration, float delay,
                                         bool unscaled, UpdateMethod method) {
    return StartOnComponent<CameraSize>("CameraTweenCases.SizeTo", target, size, duration, delay, unscaled,
                                        method);
}

TweenCaseHandle CameraTweenCases::FieldOfViewTo(Engine::Camera* target, float fieldOfView, float duration,
                                                float delay, bool unscaled, UpdateMethod method) {
    return StartOnComponent<CameraFOV>("CameraTweenCases.FieldOfViewTo", target, fieldOfView, duration, delay,
                                       unscaled, method);
}

}  // namespace Virelo
