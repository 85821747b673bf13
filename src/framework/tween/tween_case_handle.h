// What callers keep of a tween case. It keeps the case from being reused while held, so it always reads
// that case (a finished one reads as inactive and killed). A handle without a case (what a delayed call of
// 0 seconds returns) is inert: every setter does nothing, it is neither active nor completed, and it never
// joins a group. Setters return the handle, so calls chain as the factories' callers expect:
//   Tween::DelayedCall(0.5f, hide).SetUnscaledTime(true);
#pragma once

#include <memory>
#include <utility>

#include "engine/math/animation_curve.h"
#include "framework/tween/tween_case.h"

namespace Virelo {

class TweenCaseHandle {
public:
    TweenCaseHandle() = default;
    explicit TweenCaseHandle(TweenCase* tweenCase) : case_(tweenCase) {
        if (case_ != nullptr) case_->Retain();
    }
    TweenCaseHandle(const TweenCaseHandle& other) : TweenCaseHandle(other.case_) {}
    TweenCaseHandle(TweenCaseHandle&& other) noexcept : case_(std::exchange(other.case_, nullptr)) {}
    TweenCaseHandle& operator=(TweenCaseHandle other) noexcept {
        std::swap(case_, other.case_);
        return *this;
    }
    ~TweenCaseHandle() {
        if (case_ != nullptr) case_->Release();
    }

    TweenCase* Get() const { return case_; }
    explicit operator bool() const { return case_ != nullptr; }
    bool operator==(const TweenCaseHandle& other) const { return case_ == other.case_; }

    TweenCaseHandle& SetEasing(Ease::Type type) {
        return Apply([=](TweenCase& c) { c.SetEasing(type); });
    }
    TweenCaseHandle& SetEasingCurve(const Engine::AnimationCurve& curve);
    TweenCaseHandle& SetEasingFunction(std::shared_ptr<const Ease::IEasingFunction> function) {
        return Apply([&](TweenCase& c) { c.SetEasingFunction(std::move(function)); });
    }
    TweenCaseHandle& SetDuration(float seconds) {
        return Apply([=](TweenCase& c) { c.SetDuration(seconds); });
    }
    TweenCaseHandle& SetDelay(float seconds) {
        return Apply([=](TweenCase& c) { c.SetDelay(seconds); });
    }
    TweenCaseHandle& SetUnscaledTime(bool unscaled) {
        return Apply([=](TweenCase& c) { c.SetUnscaledTime(unscaled); });
    }
    TweenCaseHandle& SetUpdateMethod(UpdateMethod method) {
        return Apply([=](TweenCase& c) { c.SetUpdateMethod(method); });
    }
    TweenCaseHandle& SetTweenObject(const Engine::Object* object) {
        return Apply([=](TweenCase& c) { c.SetTweenObject(object); });
    }
    TweenCaseHandle& OnComplete(SimpleCallback listener) {
        return Apply([&](TweenCase& c) { c.OnComplete(std::move(listener)); });
    }
    TweenCaseHandle& AddTimedCallback(float stateThreshold, SimpleCallback callback) {
        return Apply([&](TweenCase& c) { c.AddTimedCallback(stateThreshold, std::move(callback)); });
    }
    TweenCaseHandle& StartTween();
    TweenCaseHandle& Kill() {
        return Apply([](TweenCase& c) { c.Kill(); });
    }
    TweenCaseHandle& Complete() {
        return Apply([](TweenCase& c) { c.Complete(); });
    }
    TweenCaseHandle& Pause() {
        return Apply([](TweenCase& c) { c.Pause(); });
    }
    TweenCaseHandle& Resume() {
        return Apply([](TweenCase& c) { c.Resume(); });
    }
    TweenCaseHandle& ResetState() {
        return Apply([](TweenCase& c) { c.ResetState(); });
    }

    bool isActive() const { return case_ != nullptr && case_->isActive(); }
    bool isCompleted() const { return case_ != nullptr && case_->isCompleted(); }
    bool isKilled() const { return case_ != nullptr && case_->isKilled(); }
    bool isPaused() const { return case_ != nullptr && case_->isPaused(); }
    float state() const { return case_ != nullptr ? case_->state() : 0.0f; }
    float delay() const { return case_ != nullptr ? case_->delay() : 0.0f; }
    float duration() const { return case_ != nullptr ? case_->duration() : 0.0f; }

private:
    template <typename Change>
    TweenCaseHandle& Apply(Change&& change) {
        if (case_ != nullptr) change(*case_);
        return *this;
    }

    TweenCase* case_ = nullptr;
};

}  // namespace Virelo
