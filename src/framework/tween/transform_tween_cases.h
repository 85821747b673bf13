// Cases and factories that animate transforms: moves, scales, rotations, the two-phase scale pop of pages
// and buttons and the pulse of icons. Each factory takes the transform, the end value (and its extras),
// then duration, delay, unscaled and update method, and returns the started case; a null transform is
// refused with an error and an inert handle. Single-axis cases read the other axes at every step, so
// motion on them by other code is kept.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"
#include "framework/tween/tween_case_function.h"

namespace Virelo {

class TransformTweenCases {
public:
    using Transform = Engine::Transform;

#define VIRELO_TRANSFORM_CASE(Name, ValueType, ReadExpr, WriteStmt)           \
    class Name final : public TweenCaseFunction<Name, Transform, ValueType> { \
    public:                                                                   \
        static ValueType Read(const Transform& t) { return ReadExpr; }        \
        static void Write(Transform& t, ValueType v) { WriteStmt; }           \
    };

    VIRELO_TRANSFORM_CASE(Position, glm::vec3, t.position(), t.SetPosition(v))
    VIRELO_TRANSFORM_CASE(PositionX, float, t.position().x,
                          t.SetPosition({v, t.position().y, t.position().z}))
    VIRELO_TRANSFORM_CASE(PositionY, float, t.position().y,
                          t.SetPosition({t.position().x, v, t.position().z}))
    VIRELO_TRANSFORM_CASE(PositionZ, float, t.position().z,
                          t.SetPosition({t.position().x, t.position().y, v}))
    VIRELO_TRANSFORM_CASE(LocalMove, glm::vec3, t.localPosition(), t.SetLocalPosition(v))
    VIRELO_TRANSFORM_CASE(LocalPositionX, float, t.localPosition().x,
                          t.SetLocalPosition({v, t.localPosition().y, t.localPosition().z}))
    VIRELO_TRANSFORM_CASE(LocalPositionY, float, t.localPosition().y,
                          t.SetLocalPosition({t.localPosition().x, v, t.localPosition().z}))
    VIRELO_TRANSFORM_CASE(LocalPositionZ, float, t.localPosition().z,
                          t.SetLocalPosition({t.localPosition().x, t.localPosition().y, v}))
    VIRELO_TRANSFORM_CASE(Scale, glm::vec3, t.localScale(), t.SetLocalScale(v))
    VIRELO_TRANSFORM_CASE(ScaleX, float, t.localScale().x,
                          t.SetLocalScale({v, t.localScale().y, t.localScale().z}))
    VIRELO_TRANSFORM_CASE(ScaleY, float, t.localScale().y,
                          t.SetLocalScale({t.localScale().x, v, t.localScale().z}))
    VIRELO_TRANSFORM_CASE(ScaleZ, float, t.localScale().z,
                          t.SetLocalScale({t.localScale().x, t.localScale().y, v}))
    // Each angle on its own, no wrap-around: 350 to 10 degrees turns back through 180.
    VIRELO_TRANSFORM_CASE(RotateAngle, glm::vec3, t.eulerAngles(), t.SetEulerAngles(v))
    VIRELO_TRANSFORM_CASE(RotateQuaternion, glm::quat, t.rotation(), t.SetRotation(v))
    VIRELO_TRANSFORM_CASE(LocalRotate, glm::quat, t.localRotation(), t.SetLocalRotation(v))
#undef VIRELO_TRANSFORM_CASE

    // World x and z by one eased value; y is left to other code.
    class PositionXZ final : public TweenCaseFunction<PositionXZ, Transform, glm::vec2> {
    public:
        static glm::vec2 Read(const Transform& t) { return {t.position().x, t.position().z}; }
        static void Write(Transform& t, glm::vec2 v) { t.SetPosition({v.x, t.position().y, v.y}); }
    };

    // Start to middle over the first duration with the first easing, then middle to end with the second;
    // the phases split the case's time (duration x state), and the case's own easing is not used.
    class PushScale final : public PooledTweenCase<PushScale, TweenCase> {
    public:
        Transform* target = nullptr;
        glm::vec3 startScale{1.0f};
        glm::vec3 middleScale{1.0f};
        glm::vec3 endScale{1.0f};
        float firstDuration = 0.0f;
        float secondDuration = 0.0f;
        Ease::Type firstEasing = Ease::Type::Linear;
        Ease::Type secondEasing = Ease::Type::Linear;
        void Invoke(float) override;
        void ApplyEndValue() override { target->SetLocalScale(endScale); }

    protected:
        void ClearValues() override { target = nullptr; }
    };

    // A uniform scale from base to peak and back over the duration, on its own timer: the rise uses the
    // case's easing (so SetEasing changes it), the fall its own.
    class PingPongScale final : public PooledTweenCase<PingPongScale, TweenCase> {
    public:
        Transform* target = nullptr;
        float baseScale = 1.0f;
        float peakScale = 1.0f;
        float half = 0.0f;
        float elapsed = 0.0f;
        Ease::Type fallEasing = Ease::Type::Linear;
        void Invoke(float deltaTime) override;
        void ApplyEndValue() override { target->SetLocalScale(glm::vec3(baseScale)); }

    protected:
        void ClearValues() override { target = nullptr; }
    };

    // Turns about the transform's own axes at a speed in degrees per second, by the engine's frame delta.
    class RotateConstant final : public PooledTweenCase<RotateConstant, TweenCase> {
    public:
        Transform* target = nullptr;
        glm::vec3 speed{0.0f};
        void Invoke(float) override;
        void ApplyEndValue() override {}

    protected:
        void ClearValues() override { target = nullptr; }
    };

    // Along a quadratic (one control point) or cubic (two) Bezier curve to the end.
    class BezierPosition final : public PooledTweenCase<BezierPosition, TweenCase> {
    public:
        Transform* target = nullptr;
        glm::vec3 start{0.0f};
        glm::vec3 control1{0.0f};
        glm::vec3 control2{0.0f};
        glm::vec3 end{0.0f};
        bool cubic = false;
        void Invoke(float) override;
        void ApplyEndValue() override { target->SetPosition(end); }

    protected:
        void ClearValues() override { target = nullptr; }
    };

    // Along a quadratic curve to a target that may move; its control point is fixed when made.
    class BezierFollow final : public PooledTweenCase<BezierFollow, TweenCase> {
    public:
        Transform* target = nullptr;
        Transform* destination = nullptr;
        glm::vec3 start{0.0f};
        glm::vec3 control{0.0f};
        void Invoke(float) override;
        void ApplyEndValue() override { target->SetPosition(destination->position()); }

    protected:
        void ClearValues() override { target = destination = nullptr; }
    };

    // Toward a target at a fixed speed until within the stop distance; dropped when the target goes.
    class Follow final : public PooledTweenCase<Follow, TweenCase> {
    public:
        Transform* target = nullptr;
        Transform* destination = nullptr;
        Engine::ObjectId destinationObject{};
        float speed = 0.0f;
        float stopDistance = 0.0f;
        void Invoke(float deltaTime) override;
        void ApplyEndValue() override { target->SetPosition(destination->position()); }

    protected:
        void ClearValues() override { target = destination = nullptr; }
    };

    // Turns from the start rotation to look at a point (world up), slerped by the eased state.
    class LookAt final : public PooledTweenCase<LookAt, TweenCase> {
    public:
        Transform* target = nullptr;
        glm::vec3 point{0.0f};
        glm::vec3 startPosition{0.0f};
        glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        void Invoke(float) override;
        void ApplyEndValue() override;

    protected:
        void ClearValues() override { target = nullptr; }
    };

    // Turns about z toward a point in the plane (its angle less 90 unless the angle is kept).
    class LookAt2D final : public PooledTweenCase<LookAt2D, TweenCase> {
    public:
        Transform* target = nullptr;
        float startAngle = 0.0f;
        float targetAngle = 0.0f;
        void Invoke(float) override;
        void ApplyEndValue() override { target->SetEulerAngles({0.0f, 0.0f, targetAngle}); }

    protected:
        void ClearValues() override { target = nullptr; }
    };

    // Around the rest position by a random point on the unit sphere x magnitude x eased state each step.
    class Shake final : public PooledTweenCase<Shake, TweenCase> {
    public:
        Transform* target = nullptr;
        glm::vec3 rest{0.0f};
        float magnitude = 0.0f;
        void Invoke(float) override;
        void ApplyEndValue() override { target->SetPosition(rest); }

    protected:
        void ClearValues() override { target = nullptr; }
    };

    // Offsets give the one control point: half way along, raised by up, pushed sideways by right and
    // along the way by forward.
    static TweenCaseHandle BezierMoveTo(Transform* transform, glm::vec3 end, float upOffset,
                                        float rightOffset, float forwardOffset, float duration,
                                        float delay = 0.0f, bool unscaled = false,
                                        UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle BezierMoveTo(Transform* transform, glm::vec3 end, glm::vec3 control,
                                        float duration, float delay = 0.0f, bool unscaled = false,
                                        UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle BezierMoveTo(Transform* transform, glm::vec3 end, glm::vec3 control1,
                                        glm::vec3 control2, float duration, float delay = 0.0f,
                                        bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle BezierFollowTo(Transform* transform, Transform* destination, float upOffset,
                                          float rightOffset, float forwardOffset, float duration,
                                          float delay = 0.0f, bool unscaled = false,
                                          UpdateMethod method = UpdateMethod::Update);
    // No duration: it ends when it reaches its target.
    static TweenCaseHandle FollowTo(Transform* transform, Transform* destination, float speed,
                                    float stopDistance, float delay = 0.0f, bool unscaled = false,
                                    UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle LookAtPoint(Transform* transform, glm::vec3 point, float duration,
                                       float delay = 0.0f, bool unscaled = false,
                                       UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle LookAtPoint2D(Transform* transform, glm::vec3 point, bool keepAngle,
                                         float duration, float delay = 0.0f, bool unscaled = false,
                                         UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle ShakeAround(Transform* transform, float magnitude, float duration,
                                       float delay = 0.0f, bool unscaled = false,
                                       UpdateMethod method = UpdateMethod::Update);

    static TweenCaseHandle MoveTo(Transform* transform, glm::vec3 position, float duration,
                                  float delay = 0.0f, bool unscaled = false,
                                  UpdateMethod method = UpdateMethod::Update);
    // To where the other transform stands now.
    static TweenCaseHandle MoveTo(Transform* transform, const Transform* destination, float duration,
                                  float delay = 0.0f, bool unscaled = false,
                                  UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle MoveXTo(Transform* transform, float x, float duration, float delay = 0.0f,
                                   bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle MoveYTo(Transform* transform, float y, float duration, float delay = 0.0f,
                                   bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle MoveZTo(Transform* transform, float z, float duration, float delay = 0.0f,
                                   bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle MoveXZTo(Transform* transform, float x, float z, float duration,
                                    float delay = 0.0f, bool unscaled = false,
                                    UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle LocalMoveTo(Transform* transform, glm::vec3 position, float duration,
                                       float delay = 0.0f, bool unscaled = false,
                                       UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle LocalMoveXTo(Transform* transform, float x, float duration, float delay = 0.0f,
                                        bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle LocalMoveYTo(Transform* transform, float y, float duration, float delay = 0.0f,
                                        bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle LocalMoveZTo(Transform* transform, float z, float duration, float delay = 0.0f,
                                        bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle ScaleTo(Transform* transform, float scale, float duration, float delay = 0.0f,
                                   bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle ScaleTo(Transform* transform, glm::vec3 scale, float duration, float delay = 0.0f,
                                   bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle ScaleXTo(Transform* transform, float x, float duration, float delay = 0.0f,
                                    bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle ScaleYTo(Transform* transform, float y, float duration, float delay = 0.0f,
                                    bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle ScaleZTo(Transform* transform, float z, float duration, float delay = 0.0f,
                                    bool unscaled = false, UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle RotateTo(Transform* transform, glm::vec3 eulerAngles, float duration,
                                    float delay = 0.0f, bool unscaled = false,
                                    UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle RotateTo(Transform* transform, glm::quat rotation, float duration,
                                    float delay = 0.0f, bool unscaled = false,
                                    UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle LocalRotateTo(Transform* transform, glm::quat rotation, float duration,
                                         float delay = 0.0f, bool unscaled = false,
                                         UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle RotateConstantly(Transform* transform, glm::vec3 degreesPerSecond, float duration,
                                            float delay = 0.0f, bool unscaled = false,
                                            UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle ScaleTwoPhase(Transform* transform, glm::vec3 middleScale, glm::vec3 endScale,
                                         float firstDuration, float secondDuration, Ease::Type firstEasing,
                                         Ease::Type secondEasing, float delay = 0.0f, bool unscaled = false,
                                         UpdateMethod method = UpdateMethod::Update);
    static TweenCaseHandle ScaleTwoPhase(Transform* transform, float middleScale, float endScale,
                                         float firstDuration, float secondDuration, Ease::Type firstEasing,
                                         Ease::Type secondEasing, float delay = 0.0f, bool unscaled = false,
                                         UpdateMethod method = UpdateMethod::Update);
    // Always in the Update bucket.
    static TweenCaseHandle PulseScale(Transform* transform, float baseScale, float peakScale, float duration,
                                      Ease::Type riseEasing, Ease::Type fallEasing, float delay = 0.0f,
                                      bool unscaled = false);
};

}  // namespace Virelo
