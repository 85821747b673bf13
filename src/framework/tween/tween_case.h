// A running animation: timing (delay, duration, state), easing, pause, its bucket, the completion listeners
// and timed callbacks, and the three operations each kind fills in: IsValid (may it still run: as a rule,
// does its target still exist), Invoke (apply the value for the state) and ApplyEndValue (the final value,
// just before the completion listeners).
// Cases are recycled: each kind keeps a free list (TweenCasePool), and a case goes back to it once it has
// left its bucket and no TweenCaseHandle refers to it any more (an intrusive count, main thread only), so
// a handle kept after completion still reads that case, never a reused one, and steady running allocates
// nothing. Callers hold cases through TweenCaseHandle.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time_state.h"
#include "engine/log/check.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/easing/builtin_easing_functions.h"
#include "framework/easing/ease.h"
#include "framework/tween/update_method.h"

namespace Virelo {

class TweenCaseHandle;

// What a pass does with a case after its step.
enum class TweenStepOutcome : uint8_t { Keep, Drop, Complete };

class alignas(64) TweenCase {  // cache-line aligned: a pass reads at most two lines of a case
    // The pass's flags, side by side in one word, so a step tests the usual case with one comparison.
    struct Flags {
        bool active = false;
        bool paused = false;
        bool unscaled = false;
        bool completed = false;
        bool killed = false;
        bool failed = false;  // a callback threw: the case is dropped
        bool hasTweenObject = false;
        bool builtinEasing =
            true;  // a built-in type is evaluated inline, any other easing through its object
    };
    static constexpr uint64_t Bits(Flags flags) { return std::bit_cast<uint64_t>(flags); }

public:
    struct CallbackData {
        CallbackData(float threshold, SimpleCallback callback)
            : callback(std::move(callback)), stateThreshold(threshold) {}
        SimpleCallback callback;
        float stateThreshold;
    };

    TweenCase() = default;
    virtual ~TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    // Puts the case into the bucket of its update method (through the runner) and returns it.
    virtual TweenCaseHandle StartTween();
    // Whether it may still run: true without a tween object, else whether that object lives. Kinds with a
    // target make the target their tween object.
    bool IsValid() const {
        return !flags_.hasTweenObject || Engine::Object::Resolve(tweenObject_) != nullptr;
    }
    virtual void Invoke(float deltaTime) = 0;
    virtual void ApplyEndValue() = 0;

    void SetEasing(Ease::Type type);
    void SetEasingFunction(std::shared_ptr<const Ease::IEasingFunction> function);
    void SetDuration(float seconds) { duration_ = seconds; }
    void SetDelay(float seconds) {
        delay_ = seconds;
        elapsedDelay_ = 0.0f;
    }
    void SetUnscaledTime(bool unscaled) { flags_.unscaled = unscaled; }
    // Only meaningful before StartTween: a running case stays in the bucket it was put into.
    void SetUpdateMethod(UpdateMethod method) { updateMethod_ = method; }
    // The object whose life keeps the case valid (a target, or the owner of a callback).
    void SetTweenObject(const Engine::Object* object);
    // The settings every factory takes; no tween object (null) keeps the case valid until it ends.
    void Configure(const Engine::Object* tweenObject, float duration, float delay, bool unscaled,
                   UpdateMethod method);
    void OnComplete(SimpleCallback listener);
    void AddTimedCallback(float stateThreshold, SimpleCallback callback);

    void Kill();
    // Unpauses and marks it completed at state 1; the end value and listeners follow at its next step.
    void Complete();
    void Pause() { flags_.paused = true; }
    void Resume() { flags_.paused = false; }
    void ResetState() { state_ = 0.0f; }

    float EasedValue(float t) const {
        return flags_.builtinEasing ? InterpolateBuiltin(t, easingType_) : easing_->Interpolate(t);
    }
    // The state step of a pass: at most a whole duration per step; a duration of 0 or less completes at once.
    void NextState(float deltaTime) {
        state_ += duration_ > 0.0f ? std::min(deltaTime / duration_, 1.0f) : 1.0f;
        if (state_ >= 1.0f) {
            flags_.completed = true;
            return;  // timed callbacks are not looked at on the completing step
        }
        if (extras_ != nullptr && !extras_->timedCallbacks.empty()) RunTimedCallbacks();
    }

    bool isActive() const { return flags_.active; }
    bool isPaused() const { return flags_.paused; }
    bool isUnscaled() const { return flags_.unscaled; }
    bool isCompleted() const { return flags_.completed; }
    bool isKilled() const { return flags_.killed; }
    float elapsedDelay() const { return elapsedDelay_; }
    float delay() const { return delay_; }
    float state() const { return state_; }
    float duration() const { return duration_; }
    UpdateMethod GetUpdateMethod() const { return updateMethod_; }
    int index() const { return index_; }

protected:
    // Logs a callback's exception and fails the case, which the pass then drops.
    void Failed(const char* what, const std::exception_ptr& error);
    // The eased state, or false when the easing gives no finite number (CircIn past 1): the step then
    // applies nothing, and the end value follows when the case has completed.
    bool EasedState(float& eased) const {
        eased = EasedValue(state_);
        return std::isfinite(eased);
    }
    // Validity first (a gone target drops the case even while paused or delayed), then pause, the frozen
    // scaled time (the time scale is read live: a callback may change it), the delay (what passes it is
    // dropped: the animation starts next step), then the state step and the value for it. The buckets'
    // flat loop for float cases does the same for the ordinary steps: a change here goes there too.
    template <typename Kind>
    TweenStepOutcome StepAs(Kind& self, float deltaTime, float unscaledDeltaTime,
                            const Engine::TimeState& time) {
        // Active, not paused, no tween object to look up: the usual case, told by one comparison.
        constexpr uint64_t kEntryMask =
            Bits({.active = true, .paused = true, .hasTweenObject = true, .builtinEasing = false});
        constexpr uint64_t kPlainRunning = Bits({.active = true, .builtinEasing = false});
        if ((FlagBits() & kEntryMask) != kPlainRunning) {
            if (!IsValid()) return TweenStepOutcome::Drop;
            if (!flags_.active || flags_.paused) return TweenStepOutcome::Keep;
        }
        float delta = unscaledDeltaTime;
        if (!flags_.unscaled) {
            if (time.timeScale == 0.0) return TweenStepOutcome::Keep;
            delta = deltaTime;
        }
        // The delay counts up from 0 by deltas that are never negative, so a delay of 0 or less never waits.
        if (delay_ > elapsedDelay_) {
            elapsedDelay_ += delta;  // a case completed while waiting still ends below
        } else {
            NextState(delta);
            if (!flags_.failed && !flags_.killed) {
                try {
                    self.Kind::Invoke(delta);
                } catch (...) {
                    Failed("step", std::current_exception());
                }
            }
        }
        return OutcomeAfterStep();
    }
    // What the pass does with the case once its step has run: a failed case is dropped, a completed one
    // (not killed meanwhile) completes, any other stays.
    TweenStepOutcome OutcomeAfterStep() const {
        constexpr uint64_t kEndMask =
            Bits({.completed = true, .killed = true, .failed = true, .builtinEasing = false});
        if ((FlagBits() & kEndMask) == 0) return TweenStepOutcome::Keep;
        if (flags_.failed) return TweenStepOutcome::Drop;
        if (!flags_.completed || flags_.killed) return TweenStepOutcome::Keep;
        return TweenStepOutcome::Complete;
    }
    // Drops what the kind holds (callbacks, targets) before the case is reused.
    virtual void ClearValues() = 0;
    // Set once by the plain float kind: a pass steps its running cases in the bucket's flat loop.
    bool flatFloat_ = false;
    // Back to the kind's free list.
    virtual void Recycle() = 0;

private:
    friend class TweensHolder;
    friend class TweenCaseHandle;
    friend class Tween;
    template <typename Kind>
    friend class TweenCasePool;

    // The end value, then every listener in the order added; each guarded.
    void RunCompletion();
    // A pass's whole step of the case: one call per case per pass, which each kind's pool base implements
    // through StepAs with its own Invoke bound statically.
    virtual TweenStepOutcome Step(float deltaTime, float unscaledDeltaTime,
                                  const Engine::TimeState& time) = 0;
    void RunTimedCallbacks();
    static void LogFailure(const char* what, const char* detail);
    // Runs a callback of the case; one that throws is logged and fails the case.
    template <typename Call>
    void Guarded(const char* what, Call&& call);
    void Retain() {
        ENGINE_ASSERT_MAIN_THREAD();
        ++references_;
    }
    void Release();
    void ResetForReuse();

    // The fields a pass reads come first, so a case's own values start within its first cache line.
    float elapsedDelay_ = 0.0f;
    float delay_ = 0.0f;
    float state_ = 0.0f;
    float duration_ = 0.0f;
    uint64_t FlagBits() const { return Bits(flags_); }
    Flags flags_;
    Ease::Type easingType_ = Ease::Type::Linear;
    const Ease::IEasingFunction* easing_ = &Ease::GetFunction(Ease::Type::Linear);
    Engine::ObjectId tweenObject_{};
    int index_ = 0;
    uint32_t references_ = 0;
    UpdateMethod updateMethod_ = UpdateMethod::Update;
    UpdateMethod bucket_ = UpdateMethod::Update;  // the bucket it was put into
    bool inBucket_ = false;
    // Made on first use and kept when the case is reused, so steady running allocates nothing.
    struct Extras {
        std::shared_ptr<const Ease::IEasingFunction> ownedEasing;  // curves and custom easings
        std::vector<SimpleCallback> listeners;
        std::vector<CallbackData> timedCallbacks;
    };
    Extras& extras();
    std::unique_ptr<Extras> extras_;
};

}  // namespace Virelo
