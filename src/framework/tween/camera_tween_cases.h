// Cases and factories for cameras: orthographic size and field of view.
// Each factory: target, value, then duration, delay, unscaled and update method; the started case is
// returned, and a null target is refused with an error and an inert handle.
#pragma once

#include "engine/render/camera.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class CameraTweenCases {
public:
    class CameraSize final : public TweenCaseFunction<CameraSize, Engine::Camera, float> {
    public:
        static float Read(const Engine::Camera& t) { return t.orthographicSize; }
        static void Write(Engine::Camera& t, float v) { t.orthographicSize = v; }
    };
    static TweenCaseHandle SizeTo(Engine::Camera* target, float size, float duration, float delay = 0.0f,
                                  bool unscaled = false, UpdateMethod method = UpdateMethod::Update);

    class CameraFOV final : public TweenCaseFunction<CameraFOV, Engine::Camera, float> {
    public:
        static float Read(const Engine::Camera& t) { return t.fieldOfView; }
        static void Write(Engine::Camera& t, float v) { t.fieldOfView = v; }
    };
    static TweenCaseHandle FieldOfViewTo(Engine::Camera* target, float fieldOfView, float duration,
                                         float delay = 0.0f, bool unscaled = false,
                                         UpdateMethod method = UpdateMethod::Update);
};

}  // namespace Virelo
