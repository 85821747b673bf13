#include "framework/tween/tween_case.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/debug.h"
#include "framework/easing/animation_curve_easing_function.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

template <typename Call>
void TweenCase::Guarded(const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogFailure(what, error.what());
        failed_ = true;
    } catch (...) {
        LogFailure(what, "an unknown exception");
        failed_ = true;
    }
}

TweenCaseHandle TweenCase::StartTween() {
    Tween::AddTween(this);
    return TweenCaseHandle(this);
}

bool TweenCase::IsValid() const {
    return !hasTweenObject_ || Engine::Object::Resolve(tweenObject_) != nullptr;
}

void TweenCase::SetEasing(Ease::Type type) {
    easing_ = &Ease::GetFunction(type);
    ownedEasing_.reset();
}

void TweenCase::SetEasingFunction(std::shared_ptr<const Ease::IEasingFunction> function) {
    if (function == nullptr) return;
    easing_ = function.get();
    ownedEasing_ = std::move(function);
}

void TweenCase::SetTweenObject(const Engine::Object* object) {
    hasTweenObject_ = true;
    tweenObject_ = object != nullptr ? object->Id() : Engine::ObjectId{};
}

void TweenCase::OnComplete(SimpleCallback listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void TweenCase::AddTimedCallback(float stateThreshold, SimpleCallback callback) {
    timedCallbacks_.emplace_back(stateThreshold, std::move(callback));
}

void TweenCase::Kill() {
    if (killed_) return;
    active_ = false;
    if (inBucket_) Tween::RemoveTween(this);
    killed_ = true;
}

void TweenCase::Complete() {
    paused_ = false;
    state_ = 1.0f;
    completed_ = true;
}

void TweenCase::NextState(float deltaTime) {
    state_ += duration_ > 0.0f ? std::min(deltaTime / duration_, 1.0f) : 1.0f;
    if (state_ >= 1.0f) {
        completed_ = true;
        return;  // timed callbacks are not looked at on the completing step
    }
    // By index, moving each callback out before it runs: a callback may add callbacks or kill the case.
    for (size_t i = 0; i < timedCallbacks_.size() && !killed_ && !failed_;) {
        if (timedCallbacks_[i].stateThreshold > state_) {
            ++i;
            continue;
        }
        SimpleCallback callback = std::move(timedCallbacks_[i].callback);
        timedCallbacks_.erase(timedCallbacks_.begin() + static_cast<std::ptrdiff_t>(i));
        if (callback) Guarded("timed callback", callback);
    }
}

bool TweenCase::EasedState(float& eased) const {
    eased = EasedValue(state_);
    return std::isfinite(eased);
}

void TweenCase::RunCompletion() {
    Guarded("end value", [this] { ApplyEndValue(); });
    // Moved out one at a time: a listener may add listeners (growing the list) or drop the last handle.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        SimpleCallback listener = std::move(listeners_[i]);
        Guarded("completion listener", listener);
    }
}

void TweenCase::InvokeGuarded(float deltaTime) {
    Guarded("step", [this, deltaTime] { Invoke(deltaTime); });
}

void TweenCase::LogFailure(const char* what, const char* detail) {
    Engine::Debug::LogErrorf("[Tween] A tween's {} failed: {}", what, detail);
}

void TweenCase::Release() {
    if (--references_ > 0) return;
    ResetForReuse();
    Recycle();
}

void TweenCase::ResetForReuse() {
    ClearValues();
    index_ = 0;
    active_ = false;
    elapsedDelay_ = 0.0f;
    delay_ = 0.0f;
    state_ = 0.0f;
    updateMethod_ = UpdateMethod::Update;
    duration_ = 0.0f;
    paused_ = false;
    unscaled_ = false;
    completed_ = false;
    killed_ = false;
    hasTweenObject_ = false;
    inBucket_ = false;
    failed_ = false;
    bucket_ = UpdateMethod::Update;
    tweenObject_ = {};
    easing_ = &Ease::GetFunction(Ease::Type::Linear);
    ownedEasing_.reset();
    listeners_.clear();  // the capacity stays for the next use
    timedCallbacks_.clear();
}

}  // namespace Virelo
