// The base of property cases: one property of one kind of target, blended from its value when the case is
// made (even with a delay) to the end value by the eased state, and set to the end value on completion.
// The case is valid while its tween object (the target's scene object, given at Start) exists. A kind
// names its property with two static functions:
//   static Value Read(const Target&);  static void Write(Target&, Value);
// and Start makes, configures and starts one, as every factory does.
#pragma once

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_case_pool.h"
#include "framework/tween/tween_lerp.h"

namespace Virelo {

// Logs the message and returns true when a factory was given no target.
inline bool MissingTweenTarget(const void* target, const char* message) {
    if (target != nullptr) return false;
    Engine::Debug::LogError(message);
    return true;
}

// Starts a property case on a component target, whose scene object keeps it valid; a null target is
// refused with an error naming the factory, and an inert handle.
template <typename Kind, typename Target, typename Value>
TweenCaseHandle StartOnComponent(const char* factory, Target* target, Value end, float duration, float delay,
                                 bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogErrorf("[Tween] {} was asked for without a target", factory);
        return {};
    }
    return Kind::Start(*target, end, target->gameObject(), duration, delay, unscaled, method);
}

template <typename Kind, typename Target, typename Value>
class TweenCaseFunction : public PooledTweenCase<Kind, TweenCase> {
public:
    Target* target = nullptr;
    Value startValue{};
    Value endValue{};

    void Invoke(float) override {
        float eased = 0.0f;
        if (this->EasedState(eased)) Kind::Write(*target, TweenLerp(startValue, endValue, eased));
    }
    void ApplyEndValue() override { Kind::Write(*target, endValue); }

    static TweenCaseHandle Start(Target& target, Value end, const Engine::Object* tweenObject, float duration,
                                 float delay, bool unscaled, UpdateMethod method) {
        Kind* made = Kind::Make();
        made->target = &target;
        made->endValue = end;
        made->startValue = Kind::Read(target);
        made->Configure(tweenObject, duration, delay, unscaled, method);
        return made->StartTween();
    }

protected:
    void ClearValues() override { target = nullptr; }
};

}  // namespace Virelo
