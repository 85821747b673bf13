// The transform cases that follow paths or points rather than blending one property: Bezier moves,
// following, looking at a point and shaking.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/platform/platform_services.h"
#include "framework/curves/bezier.h"
#include "framework/tween/system_tween_cases.h"
#include "framework/tween/transform_tween_cases.h"

namespace Virelo {
namespace {

using Transform = Engine::Transform;

// Lengths at or below this count as zero, so that ControlPoint and LookAtPoint2D never divide by
// them.
constexpr float kTinyLength = 0.00001f;

// True for a null transform. The factories call it before anything else because they go on to
// dereference the pointer, and they answer a refusal with an empty handle.
bool Refused(const Transform* transform) {
    return MissingTweenTarget(transform, "[Tween] A transform tween was asked for without a transform");
}

// Half way from start to end, raised by up, pushed sideways by right and along the way by forward.
glm::vec3 ControlPoint(glm::vec3 start, glm::vec3 end, float up, float right, float forward) {
    // With start (0, 0, 0), end (0, 0, 10), up 2, right 1 and forward 0, the midpoint (0, 0, 5) is
    // raised by 2 and pushed 1 along x, which gives (1, 2, 5).
    const glm::vec3 direction = end - start;
    const float length = glm::length(direction);
    // Two points that almost coincide have no usable direction, so forward then adds nothing
    // instead of dividing by zero.
    const glm::vec3 along = length > kTinyLength ? direction / length : glm::vec3(0.0f);
    // The x axis is turned by the rotation that takes +z onto the direction, so right is relative
    // to the way of travel, while up stays on the world's y axis.
    const glm::vec3 side = Engine::Quaternion::FromToRotation({0, 0, 1}, direction) * glm::vec3(1, 0, 0);
    return start + direction * 0.5f + glm::vec3(0, 1, 0) * up + side * right + along * forward;
}

// Shared first half of the factories below: takes a case, sets its target and configures it. The
// transform must already have passed Refused, since its game object is read here. The caller fills
// in the remaining fields and then calls StartTween.
template <typename Kind>
Kind* Begin(Transform* transform, float duration, float delay, bool unscaled, UpdateMethod method) {
    Kind* made = Kind::Make();
    made->target = transform;
    made->Configure(transform->gameObject(), duration, delay, unscaled, method);
    return made;
}

}  // namespace

void TransformTweenCases::BezierPosition::Invoke(float) {
    float eased = 0.0f;
    if (!EasedState(eased)) return;
    target->SetPosition(cubic ? Bezier::Cubic(start, control1, control2, end, eased)
                              : Bezier::Quadratic(start, control1, end, eased));
}

// The end of the curve is read afresh at each step while start and control stay put, so the path
// bends as the destination moves and still leads to where it stands.
void TransformTweenCases::BezierFollow::Invoke(float) {
    float eased = 0.0f;
    if (EasedState(eased))
        target->SetPosition(Bezier::Quadratic(start, control, destination->position(), eased));
}

// Moves by speed and frame time instead of an eased state, so easing has no effect here and the
// length of the run depends on the distance.
void TransformTweenCases::Follow::Invoke(float deltaTime) {
    // This check must stay ahead of any use of destination: the raw pointer can't tell whether its
    // object still exists, but the stored id can.
    if (Engine::Object::Resolve(destinationObject) == nullptr) {
        Kill();  // the target went: dropped like a case whose own object went
        return;
    }
    const glm::vec3 to = destination->position();
    const glm::vec3 from = target->position();
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    const float step = speed * deltaTime;
    // Snapping when the gap fits in one step prevents overshoot and also covers a distance of
    // zero, which would otherwise be divided by. At speed 4 and a delta of 0.5 the step is 2: a
    // gap of 5 leaves 3, a gap of 1.5 is closed at once.
    target->SetPosition(distance <= step ? to : from + gap / distance * step);
    const glm::vec3 left = to - target->position();
    // Squared lengths are compared, which saves a square root. A stop distance of 0 still ends the
    // case, because the snap above makes the remaining gap exactly zero.
    if (glm::dot(left, left) > stopDistance * stopDistance) return;
    Resume();
    Complete();
}

// The aim is taken from the start position, so moving the transform during the tween doesn't alter
// the rotation it is heading for.
void TransformTweenCases::LookAt::Invoke(float) {
    float eased = 0.0f;
    if (!EasedState(eased)) return;
    const glm::quat look = Engine::Quaternion::LookRotation(point - startPosition);
    target->SetRotation(Engine::Quaternion::Slerp(startRotation, look, eased));
}

// Aims from where the transform stands at the end, not from the stored start position that Invoke
// uses.
void TransformTweenCases::LookAt::ApplyEndValue() {
    target->LookAt(point);
}

// Angles are blended as plain numbers, with no shortest way round. The x and y angles are written
// as zero, so any tilt about them is lost from the first step.
void TransformTweenCases::LookAt2D::Invoke(float) {
    float eased = 0.0f;
    if (EasedState(eased)) target->SetEulerAngles({0.0f, 0.0f, TweenLerp(startAngle, targetAngle, eased)});
}

// Each offset is added to the stored rest position, not to the current one, so offsets don't build
// up, and position changes by other code are overwritten. With magnitude 0.5 and an eased state of
// 0.4 the transform sits 0.2 from rest.
void TransformTweenCases::Shake::Invoke(float) {
    float eased = 0.0f;
    if (!EasedState(eased)) return;
    target->SetPosition(rest + Engine::PlatformServices::Random().OnUnitSphere() * magnitude * eased);
}

TweenCaseHandle TransformTweenCases::BezierMoveTo(Transform* transform, glm::vec3 end, float upOffset,
                                                  float rightOffset, float forwardOffset, float duration,
                                                  float delay, bool unscaled, UpdateMethod method) {
    // Checked here as well as in the overload called below, because the position is read while the
    // arguments are being built.
    if (Refused(transform)) return {};
    return BezierMoveTo(transform, end,
                        ControlPoint(transform->position(), end, upOffset, rightOffset, forwardOffset),
                        duration, delay, unscaled, method);
}

TweenCaseHandle TransformTweenCases::BezierMoveTo(Transform* transform, glm::vec3 end, glm::vec3 control,
                                                  float duration, float delay, bool unscaled,
                                                  UpdateMethod method) {
    if (Refused(transform)) return {};
    auto* made = Begin<BezierPosition>(transform, duration, delay, unscaled, method);
    made->start = transform->position();
    made->control1 = control;
    made->end = end;
    // Set outright in both overloads because ClearValues resets only the target and leaves this
    // flag alone. Invoke doesn't read control2 while it is false.
    made->cubic = false;
    return made->StartTween();
}

TweenCaseHandle TransformTweenCases::BezierMoveTo(Transform* transform, glm::vec3 end, glm::vec3 control1,
                                                  glm::vec3 control2, float duration, float delay,
                                                  bool unscaled, UpdateMethod method) {
    if (Refused(transform)) return {};
    auto* made = Begin<BezierPosition>(transform, duration, delay, unscaled, method);
    made->start = transform->position();
    made->control1 = control1;
    made->control2 = control2;
    made->end = end;
    made->cubic = true;
    return made->StartTween();
}

TweenCaseHandle TransformTweenCases::BezierFollowTo(Transform* transform, Transform* destination,
                                                    float upOffset, float rightOffset, float forwardOffset,
                                                    float duration, float delay, bool unscaled,
                                                    UpdateMethod method) {
    // The second check runs only when the first passes, so two null transforms are reported once.
    if (Refused(transform) || Refused(destination)) return {};
    auto* made = Begin<BezierFollow>(transform, duration, delay, unscaled, method);
    made->destination = destination;
    made->start = transform->position();
    made->control = ControlPoint(made->start, destination->position(), upOffset, rightOffset, forwardOffset);
    return made->StartTween();
}

TweenCaseHandle TransformTweenCases::FollowTo(Transform* transform, Transform* destination, float speed,
                                              float stopDistance, float delay, bool unscaled,
                                              UpdateMethod method) {
    if (Refused(transform) || Refused(destination)) return {};
    auto* made = Begin<Follow>(transform, SystemTweenCases::kEndless, delay, unscaled, method);
    made->destination = destination;
    made->destinationObject = destination->gameObject()->Id();
    made->speed = speed;
    made->stopDistance = stopDistance;
    return made->StartTween();
}

TweenCaseHandle TransformTweenCases::LookAtPoint(Transform* transform, glm::vec3 point, float duration,
                                                 float delay, bool unscaled, UpdateMethod method) {
    if (Refused(transform)) return {};
    auto* made = Begin<LookAt>(transform, duration, delay, unscaled, method);
    made->point = point;
    made->startPosition = transform->position();
    made->startRotation = transform->rotation();
    return made->StartTween();
}

TweenCaseHandle TransformTweenCases::LookAtPoint2D(Transform* transform, glm::vec3 point, bool keepAngle,
                                                   float duration, float delay, bool unscaled,
                                                   UpdateMethod method) {
    if (Refused(transform)) return {};
    auto* made = Begin<LookAt2D>(transform, duration, delay, unscaled, method);
    // Taken at the call, like the position below, so the target angle doesn't follow later
    // movement.
    made->startAngle = transform->eulerAngles().z;
    const glm::vec3 d = point - transform->position();
    const float length = glm::length(d);
    // Dividing both parts by the same length keeps their ratio, so a difference in z doesn't
    // change the angle. A point on top of the transform gives (0, 0), and so an angle of 0 before
    // the 90 is taken off.
    const glm::vec2 planar = length > kTinyLength ? glm::vec2(d.x / length, d.y / length) : glm::vec2(0.0f);
    // A point straight above gives 90 degrees, less 90 makes 0, so the transform's y axis ends up
    // pointing at it. With keepAngle the result stays 90 and the x axis points there.
    made->targetAngle = std::atan2(planar.y, planar.x) * 57.29578f - (keepAngle ? 0.0f : 90.0f);
    return made->StartTween();
}

TweenCaseHandle TransformTweenCases::ShakeAround(Transform* transform, float magnitude, float duration,
                                                 float delay, bool unscaled, UpdateMethod method) {
    if (Refused(transform)) return {};
    auto* made = Begin<Shake>(transform, duration, delay, unscaled, method);
    // The centre of the shake, and the position ApplyEndValue puts back.
    made->rest = transform->position();
    made->magnitude = magnitude;
    return made->StartTween();
}

}  // namespace Virelo
