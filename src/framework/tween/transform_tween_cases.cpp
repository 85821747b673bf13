/*
 * Starts the tweens that blend a transform's position, scale or rotation, and steps the ones that
 * need more than a single blend. The plain factories go through StartOn, which refuses a null
 * transform and hands the end value to the case type, whose Read and Write in the header pick the
 * property. The two-phase scale, the pulse and the constant rotation instead take a case with
 * Make, fill in its fields, configure it and start it last. Their ClearValues reset only the
 * target, so a factory has to set every other field its Invoke depends on.
 */
#include "framework/tween/transform_tween_cases.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"

namespace Virelo {
namespace {

using Transform = Engine::Transform;

// True for a null transform; the caller then returns an empty handle.
bool Refused(const Transform* transform) {
    return MissingTweenTarget(transform, "[Tween] A transform tween was asked for without a transform");
}

// Common path of the single-property factories. Kind chooses the property and Value has to suit
// its value type, such as glm::vec2 for PositionXZ. The null check comes first because the
// transform is dereferenced in the call to Start.
template <typename Kind, typename Value>
TweenCaseHandle StartOn(Transform* transform, Value end, float duration, float delay, bool unscaled,
                        UpdateMethod method) {
    if (Refused(transform)) return {};
    return Kind::Start(*transform, end, transform->gameObject(), duration, delay, unscaled, method);
}

// Where value lies between from and to, held within 0 to 1: 0.35 between 0.2 and 0.5 gives 0.5.
float InverseLerpClamped(float from, float to, float value) {
    // An empty range would divide by zero, which happens when a phase of PushScale has no length.
    if (from == to) return 0.0f;
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

// Turns the linear state back into seconds and finds the phase that time falls in. With phases of
// 0.2 and 0.3, state 0.3 is 0.15 s, which is 0.75 of the first phase; state 0.7 is 0.35 s, which
// is half of the second.
void TransformTweenCases::PushScale::Invoke(float) {
    const float total = firstDuration + secondDuration;
    const float t = total * state();
    // The boundary belongs to the first phase, so at that moment the scale is the middle one,
    // provided the first easing ends at 1. The second phase starts from the same value, so there
    // is no jump.
    if (t <= firstDuration) {
        const float p = InverseLerpClamped(0.0f, firstDuration, t);
        target->SetLocalScale(TweenLerp(startScale, middleScale, Ease::Interpolate(p, firstEasing)));
        return;
    }
    const float p = InverseLerpClamped(firstDuration, total, t);
    target->SetLocalScale(TweenLerp(middleScale, endScale, Ease::Interpolate(p, secondEasing)));
}

// Runs on its own sum of deltas, not on the state. For a duration of 1, base 1 and peak 1.2 with
// linear easings, 0.25 s gives 1.1 on the way up and 0.75 s gives 1.1 on the way down.
void TransformTweenCases::PingPongScale::Invoke(float deltaTime) {
    elapsed += deltaTime;
    float v = 0.0f;
    if (elapsed <= half) {
        // A zero half counts as a finished phase, which avoids dividing by zero: the rise then
        // gives the peak and the fall gives the base.
        v = TweenLerp(baseScale, peakScale, EasedValue(half > 0.0f ? elapsed / half : 1.0f));
    } else {
        v = TweenLerp(peakScale, baseScale,
                      Ease::Interpolate(half > 0.0f ? (elapsed - half) / half : 1.0f, fallEasing));
    }
    target->SetLocalScale(glm::vec3(v));
}

// Adds a turn to the current rotation at each step, so it combines with rotation by other code. At
// 90 degrees per second a frame of 0.02 s turns 1.8 degrees. No end rotation is stored, and
// ApplyEndValue is empty.
void TransformTweenCases::RotateConstant::Invoke(float) {
    target->Rotate(speed * Engine::Time::DeltaTime());
}

TweenCaseHandle TransformTweenCases::MoveTo(Transform* transform, glm::vec3 position, float duration,
                                            float delay, bool unscaled, UpdateMethod method) {
    return StartOn<Position>(transform, position, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::MoveTo(Transform* transform, const Transform* destination,
                                            float duration, float delay, bool unscaled, UpdateMethod method) {
    // Only the destination is checked here, since its position is read next; the moved transform
    // is checked in StartOn. The position is read once, before any delay, so later movement of the
    // destination is ignored.
    if (Refused(destination)) return {};
    return MoveTo(transform, destination->position(), duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::MoveXTo(Transform* transform, float x, float duration, float delay,
                                             bool unscaled, UpdateMethod method) {
    return StartOn<PositionX>(transform, x, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::MoveYTo(Transform* transform, float y, float duration, float delay,
                                             bool unscaled, UpdateMethod method) {
    return StartOn<PositionY>(transform, y, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::MoveZTo(Transform* transform, float z, float duration, float delay,
                                             bool unscaled, UpdateMethod method) {
    return StartOn<PositionZ>(transform, z, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::MoveXZTo(Transform* transform, float x, float z, float duration,
                                              float delay, bool unscaled, UpdateMethod method) {
    // The second component of the pair carries z, and PositionXZ::Write puts it back there.
    return StartOn<PositionXZ>(transform, glm::vec2(x, z), duration, delay, unscaled, method);
}

// The position is relative to the parent, so the transform still follows a parent that moves
// during the tween.
TweenCaseHandle TransformTweenCases::LocalMoveTo(Transform* transform, glm::vec3 position, float duration,
                                                 float delay, bool unscaled, UpdateMethod method) {
    return StartOn<LocalMove>(transform, position, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::LocalMoveXTo(Transform* transform, float x, float duration, float delay,
                                                  bool unscaled, UpdateMethod method) {
    return StartOn<LocalPositionX>(transform, x, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::LocalMoveYTo(Transform* transform, float y, float duration, float delay,
                                                  bool unscaled, UpdateMethod method) {
    return StartOn<LocalPositionY>(transform, y, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::LocalMoveZTo(Transform* transform, float z, float duration, float delay,
                                                  bool unscaled, UpdateMethod method) {
    return StartOn<LocalPositionZ>(transform, z, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::ScaleTo(Transform* transform, float scale, float duration, float delay,
                                             bool unscaled, UpdateMethod method) {
    // One number is spread over the three axes, so a scale that wasn't uniform at the start is
    // uniform at the end.
    return ScaleTo(transform, glm::vec3(scale), duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::ScaleTo(Transform* transform, glm::vec3 scale, float duration,
                                             float delay, bool unscaled, UpdateMethod method) {
    return StartOn<Scale>(transform, scale, duration, delay, unscaled, method);
}

// ScaleX writes back the current y and z with its own value, so tweens on different axes can run
// on one transform together.
TweenCaseHandle TransformTweenCases::ScaleXTo(Transform* transform, float x, float duration, float delay,
                                              bool unscaled, UpdateMethod method) {
    return StartOn<ScaleX>(transform, x, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::ScaleYTo(Transform* transform, float y, float duration, float delay,
                                              bool unscaled, UpdateMethod method) {
    return StartOn<ScaleY>(transform, y, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::ScaleZTo(Transform* transform, float z, float duration, float delay,
                                              bool unscaled, UpdateMethod method) {
    return StartOn<ScaleZ>(transform, z, duration, delay, unscaled, method);
}

// The angles are blended as numbers, so going from 0 to 360 makes a full turn, which a quaternion
// end value can't express.
TweenCaseHandle TransformTweenCases::RotateTo(Transform* transform, glm::vec3 eulerAngles, float duration,
                                              float delay, bool unscaled, UpdateMethod method) {
    return StartOn<RotateAngle>(transform, eulerAngles, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::RotateTo(Transform* transform, glm::quat rotation, float duration,
                                              float delay, bool unscaled, UpdateMethod method) {
    return StartOn<RotateQuaternion>(transform, rotation, duration, delay, unscaled, method);
}

// The rotation is relative to the parent, unlike that of RotateTo.
TweenCaseHandle TransformTweenCases::LocalRotateTo(Transform* transform, glm::quat rotation, float duration,
                                                   float delay, bool unscaled, UpdateMethod method) {
    return StartOn<LocalRotate>(transform, rotation, duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::RotateConstantly(Transform* transform, glm::vec3 degreesPerSecond,
                                                      float duration, float delay, bool unscaled,
                                                      UpdateMethod method) {
    if (Refused(transform)) return {};
    RotateConstant* made = RotateConstant::Make();
    made->target = transform;
    // Degrees per second about each axis; the duration limits how long the turning lasts, not how
    // fast it is.
    made->speed = degreesPerSecond;
    made->Configure(transform->gameObject(), duration, delay, unscaled, method);
    return made->StartTween();
}

TweenCaseHandle TransformTweenCases::ScaleTwoPhase(Transform* transform, glm::vec3 middleScale,
                                                   glm::vec3 endScale, float firstDuration,
                                                   float secondDuration, Ease::Type firstEasing,
                                                   Ease::Type secondEasing, float delay, bool unscaled,
                                                   UpdateMethod method) {
    if (Refused(transform)) return {};
    PushScale* made = PushScale::Make();
    made->target = transform;
    // Captured at the call, so a change to the scale during the delay is overwritten by the first
    // step.
    made->startScale = transform->localScale();
    made->middleScale = middleScale;
    made->endScale = endScale;
    made->firstDuration = firstDuration;
    made->secondDuration = secondDuration;
    made->firstEasing = firstEasing;
    made->secondEasing = secondEasing;
    // The duration must be the sum of both phases, because Invoke multiplies the state by that
    // same sum to get its time.
    made->Configure(transform->gameObject(), firstDuration + secondDuration, delay, unscaled, method);
    return made->StartTween();
}

TweenCaseHandle TransformTweenCases::ScaleTwoPhase(Transform* transform, float middleScale, float endScale,
                                                   float firstDuration, float secondDuration,
                                                   Ease::Type firstEasing, Ease::Type secondEasing,
                                                   float delay, bool unscaled, UpdateMethod method) {
    return ScaleTwoPhase(transform, glm::vec3(middleScale), glm::vec3(endScale), firstDuration,
                         secondDuration, firstEasing, secondEasing, delay, unscaled, method);
}

// The current scale isn't read: the pulse starts from baseScale, so a transform at another scale
// jumps there on the first step. It also ends on baseScale.
TweenCaseHandle TransformTweenCases::PulseScale(Transform* transform, float baseScale, float peakScale,
                                                float duration, Ease::Type riseEasing, Ease::Type fallEasing,
                                                float delay, bool unscaled) {
    if (Refused(transform)) return {};
    PingPongScale* made = PingPongScale::Make();
    made->target = transform;
    made->baseScale = baseScale;
    made->peakScale = peakScale;
    // Rise and fall take equal time: a duration of 0.6 gives 0.3 each.
    made->half = duration * 0.5f;
    // ClearValues leaves the timer alone, so without this a case used before could start part way
    // through its pulse.
    made->elapsed = 0.0f;
    made->fallEasing = fallEasing;
    // The rise has no field of its own; Invoke gets it through EasedValue, which uses the easing
    // set here.
    made->SetEasing(riseEasing);
    made->Configure(transform->gameObject(), duration, delay, unscaled, UpdateMethod::Update);
    return made->StartTween();
}

}  // namespace Virelo
