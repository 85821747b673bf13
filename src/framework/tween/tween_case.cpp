/*
 * Holds the parts of a case's life outside its step: starting, settings, kill and completion,
 * running its callbacks, and the return to the free list. The methods mostly talk to the pass
 * through flags_, which it reads to keep, drop or complete the case. Listeners, timed callbacks
 * and an owned easing live in Extras, made on first need. When the last reference goes, Release
 * resets the case and then recycles it.
 */
#include "framework/tween/tween_case.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/debug.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

template <typename Call>
void TweenCase::Guarded(const char* what, Call&& call) {
    try {
        call();
    } catch (...) {
        Failed(what, std::current_exception());
    }
}

// The flag is set before anything is logged. Rethrowing is the way to get at the type behind an
// exception_ptr, and what does not derive from std::exception gets a fixed text.
void TweenCase::Failed(const char* what, const std::exception_ptr& error) {
    flags_.failed = true;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogFailure(what, e.what());
    } catch (...) {
        LogFailure(what, "an unknown exception");
    }
}

// The handle is returned even when AddTween refuses the case, so holding one does not prove that
// the case is running.
TweenCaseHandle TweenCase::StartTween() {
    Tween::AddTween(this);
    return TweenCaseHandle(this);
}

void TweenCase::SetEasing(Ease::Type type) {
    easing_ = &Ease::GetFunction(type);  // logs and gives linear for a number outside the enum
    const auto number = static_cast<unsigned>(type);
    flags_.builtinEasing = true;
    // EasedValue evaluates this type inline without going through easing_, so both must fall back
    // to linear for the same numbers.
    easingType_ = number < static_cast<unsigned>(Ease::kTypeCount) ? type : Ease::Type::Linear;
    // Released last, when easing_ already points to the built-in function and no longer into the
    // owned one.
    if (extras_ != nullptr) extras_->ownedEasing.reset();
}

void TweenCase::SetEasingFunction(std::shared_ptr<const Ease::IEasingFunction> function) {
    if (function == nullptr) return;
    easing_ = function.get();
    flags_.builtinEasing = false;
    // easing_ is a raw pointer, and this shared pointer keeps its target alive. The move comes
    // after get(), as it leaves function empty.
    extras().ownedEasing = std::move(function);
}

// Passing null still sets the flag, with a default id for IsValid to look up; Configure skips the
// call for null, which leaves the case without a tween object.
void TweenCase::SetTweenObject(const Engine::Object* object) {
    flags_.hasTweenObject = true;
    tweenObject_ = object != nullptr ? object->Id() : Engine::ObjectId{};
}

TweenCase::Extras& TweenCase::extras() {
    if (extras_ == nullptr) extras_ = std::make_unique<Extras>();
    return *extras_;
}

void TweenCase::Configure(const Engine::Object* tweenObject, float duration, float delay, bool unscaled,
                          UpdateMethod method) {
    if (tweenObject != nullptr) SetTweenObject(tweenObject);
    SetDelay(delay);
    SetDuration(duration);
    SetUnscaledTime(unscaled);
    SetUpdateMethod(method);
}

void TweenCase::OnComplete(SimpleCallback listener) {
    if (listener) extras().listeners.push_back(std::move(listener));
}

void TweenCase::AddTimedCallback(float stateThreshold, SimpleCallback callback) {
    extras().timedCallbacks.emplace_back(stateThreshold, std::move(callback));
}

// Completion listeners do not run: OutcomeAfterStep never answers Complete for a killed case, even
// one already completed. A case killed before its start is refused by AddTween.
void TweenCase::Kill() {
    if (flags_.killed) return;
    flags_.active = false;
    if (inBucket_) Tween::RemoveTween(this);
    flags_.killed = true;
}

void TweenCase::Complete() {
    flags_.paused = false;
    state_ = 1.0f;
    flags_.completed = true;
}

void TweenCase::RunTimedCallbacks() {
    // By index, moving each callback out before it runs: a callback may add callbacks or kill the case.
    std::vector<CallbackData>& timedCallbacks = extras_->timedCallbacks;
    // With thresholds 0.75 and 0.25 at state 0.5, the first is passed over and the second is
    // erased and run. The index stays put after an erase because the next entry moves into that
    // slot.
    for (size_t i = 0; i < timedCallbacks.size() && !flags_.killed && !flags_.failed;) {
        if (timedCallbacks[i].stateThreshold > state_) {
            ++i;
            continue;
        }
        SimpleCallback callback = std::move(timedCallbacks[i].callback);
        timedCallbacks.erase(timedCallbacks.begin() + static_cast<std::ptrdiff_t>(i));
        if (callback) Guarded("timed callback", callback);
    }
}

void TweenCase::RunCompletion() {
    Guarded("end value", [this] { ApplyEndValue(); });
    // Moved out one at a time: a listener may add listeners (growing the list) or drop the last handle.
    if (extras_ == nullptr) return;
    std::vector<SimpleCallback>& listeners = extras_->listeners;
    // The size is read each turn, so a listener added by another runs in this same loop. One that
    // throws does not keep the later ones from running.
    for (size_t i = 0; i < listeners.size(); ++i) {
        SimpleCallback listener = std::move(listeners[i]);
        Guarded("completion listener", listener);
    }
}

void TweenCase::LogFailure(const char* what, const char* detail) {
    Engine::Debug::LogErrorf("[Tween] A tween's {} failed: {}", what, detail);
}

void TweenCase::Release() {
    ENGINE_ASSERT_MAIN_THREAD();
    // A release without its retain would wrap the count, and the case would never go back to its pool.
    ENGINE_FAIL_COND_MSG(references_ == 0, "[Tween] A tween case was released more often than it was held");
    if (--references_ > 0) return;
    // Resetting first means that the free list receives cases already back at their defaults.
    ResetForReuse();
    Recycle();
}

// A field that a use of the case can change needs its default restored here, or the next use
// inherits the old value. The count is already 0, and flatFloat_ belongs to the kind, so both are
// left alone.
void TweenCase::ResetForReuse() {
    ClearValues();
    index_ = 0;
    flags_.active = false;
    elapsedDelay_ = 0.0f;
    delay_ = 0.0f;
    state_ = 0.0f;
    updateMethod_ = UpdateMethod::Update;
    duration_ = 0.0f;
    flags_.paused = false;
    flags_.unscaled = false;
    flags_.completed = false;
    flags_.killed = false;
    flags_.hasTweenObject = false;
    inBucket_ = false;
    flags_.failed = false;
    bucket_ = UpdateMethod::Update;
    tweenObject_ = {};
    static const Ease::IEasingFunction* const linear = &Ease::GetFunction(Ease::Type::Linear);
    easing_ = linear;
    flags_.builtinEasing = true;
    easingType_ = Ease::Type::Linear;
    if (extras_ != nullptr) {
        extras_->ownedEasing.reset();
        extras_->listeners.clear();  // the capacity stays for the next use
        extras_->timedCallbacks.clear();
    }
}

}  // namespace Virelo
