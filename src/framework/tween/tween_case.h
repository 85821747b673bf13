// A running animation: timing (delay, duration, state), easing, pause, its bucket, the completion listeners
// and timed callbacks, and the three operations each kind fills in: IsValid (may it still run: as a rule,
// does its target still exist), Invoke (apply the value for the state) and ApplyEndValue (the final value,
// just before the completion listeners).
// Cases are recycled: each kind keeps a free list (TweenCasePool), and a case goes back to it once it has
// left its bucket and no TweenCaseHandle refers to it any more (an intrusive count, main thread only), so
// a handle kept after completion still reads that case, never a reused one, and steady running allocates
// nothing. Callers hold cases through TweenCaseHandle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/easing/ease.h"
#include "framework/tween/update_method.h"

namespace Virelo {

class TweenCaseHandle;

class TweenCase {
public:
    using SimpleCallback = std::function<void()>;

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
    // Whether it may still run. The base: true without a tween object, else whether that object lives.
    virtual bool IsValid() const;
    virtual void Invoke(float deltaTime) = 0;
    virtual void ApplyEndValue() = 0;

    void SetEasing(Ease::Type type);
    void SetEasingFunction(std::shared_ptr<const Ease::IEasingFunction> function);
    void SetDuration(float seconds) { duration_ = seconds; }
    void SetDelay(float seconds) {
        delay_ = seconds;
        elapsedDelay_ = 0.0f;
    }
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    // Only meaningful before StartTween: a running case stays in the bucket it was put into.
    void SetUpdateMethod(UpdateMethod method) { updateMethod_ = method; }
    // The object whose life keeps the case valid (a target, or the owner of a callback).
    void SetTweenObject(const Engine::Object* object);
    void OnComplete(SimpleCallback listener);
    void AddTimedCallback(float stateThreshold, SimpleCallback callback);

    void Kill();
    // Unpauses and marks it completed at state 1; the end value and listeners follow at its next step.
    void Complete();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    void ResetState() { state_ = 0.0f; }

    float EasedValue(float t) const { return easing_->Interpolate(t); }
    // The state step of a pass: at most a whole duration per step; a duration of 0 or less completes at once.
    void NextState(float deltaTime);

    bool isActive() const { return active_; }
    bool isPaused() const { return paused_; }
    bool isUnscaled() const { return unscaled_; }
    bool isCompleted() const { return completed_; }
    bool isKilled() const { return killed_; }
    float elapsedDelay() const { return elapsedDelay_; }
    float delay() const { return delay_; }
    float state() const { return state_; }
    float duration() const { return duration_; }
    UpdateMethod GetUpdateMethod() const { return updateMethod_; }
    int index() const { return index_; }

protected:
    // The eased state, or false when the easing gives no finite number (CircIn past 1): the step then
    // applies nothing, and the end value follows when the case has completed.
    bool EasedState(float& eased) const;
    // Drops what the kind holds (callbacks, targets) before the case is reused.
    virtual void ClearValues() = 0;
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
    void InvokeGuarded(float deltaTime);
    static void LogFailure(const char* what, const char* detail);
    // Runs a callback of the case; one that throws is logged and fails the case.
    template <typename Call>
    void Guarded(const char* what, Call&& call);
    void Retain() { ++references_; }
    void Release();
    void ResetForReuse();

    int index_ = 0;
    bool active_ = false;
    float elapsedDelay_ = 0.0f;
    float delay_ = 0.0f;
    float state_ = 0.0f;
    UpdateMethod updateMethod_ = UpdateMethod::Update;
    float duration_ = 0.0f;
    bool paused_ = false;
    bool unscaled_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool hasTweenObject_ = false;
    bool inBucket_ = false;
    bool failed_ = false;                         // a callback threw: the case is dropped
    UpdateMethod bucket_ = UpdateMethod::Update;  // the bucket it was put into
    uint32_t references_ = 0;
    Engine::ObjectId tweenObject_{};
    const Ease::IEasingFunction* easing_ = &Ease::GetFunction(Ease::Type::Linear);
    std::shared_ptr<const Ease::IEasingFunction> ownedEasing_;  // curves and custom easings
    std::vector<SimpleCallback> listeners_;
    std::vector<CallbackData> timedCallbacks_;
};

}  // namespace Virelo
