/*
 * Scales the button's transform in answer to presses: Update turns the pointer state into
 * OnPointerPressed and OnPointerReleased, and these start ScaleTo towards the shrunk or the rest
 * scale. A valid scaleRoutine_ tells a new press that the current scale is in motion and must not
 * be taken as restScale_.
 */
#include "screens/widgets/arcade_button_feedback.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace Virelo {
namespace {

constexpr float kSmallestRestScale = 0.01f;  // squared length

}  // namespace

float ArcadeButtonFeedback::PressCurve(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// Runs from 0 at t = 0 to 1 at t = 1. At t = 0.5 it gives 1 - 0.4 + 0.55 = 1.15, so on the way
// from 0.92 back to 1 the scale is about 1.012 there.
float ArcadeButtonFeedback::ReleaseCurve(float t) {
    const float u = t - 1.0f;
    return 1.0f + 3.2f * u * u * u + 2.2f * u * u;
}

void ArcadeButtonFeedback::Awake() {
    button_ = GetComponent<Engine::Button>();
}

void ArcadeButtonFeedback::Update() {
    const Engine::Button* button = button_.Get();
    if (button == nullptr) return;
    const bool pressedDown = button->isPointerDown();
    const bool held = pressedDown && button->isPointerInside();
    if (pressedDown && !wasHeld_ && !isPressed_ && held) OnPointerPressed();
    if (isPressed_ && !held) OnPointerReleased();
    // Keeps the pointer state without the inside test, so a held pointer that slides off and back
    // on starts no second press.
    wasHeld_ = pressedDown;
}

void ArcadeButtonFeedback::OnPointerPressed() {
    const Engine::Button* button = button_.Get();
    if (isPressed_ || button == nullptr || !button->IsInteractable()) return;
    if (scaleRoutine_.IsValid()) {
        StopAnimation();
    } else {
        restScale_ = transform()->localScale();
    }
    if (glm::dot(restScale_, restScale_) < kSmallestRestScale) return;
    isPressed_ = true;
    scaleRoutine_ = StartRoutine(ScaleTo(restScale_ * pressedScale, pressDuration, Curve::Press));
}

void ArcadeButtonFeedback::OnPointerReleased() {
    if (!isPressed_) return;
    isPressed_ = false;
    StopAnimation();
    scaleRoutine_ = StartRoutine(ScaleTo(restScale_, releaseDuration, Curve::Release));
}

void ArcadeButtonFeedback::OnDisable() {
    // This must come before StopAnimation and the flag reset, which clear the two signs that the
    // scale is off its rest. Without it the object would come back shrunk, and the next press
    // would take that as the rest scale.
    if (scaleRoutine_.IsValid() || isPressed_) transform()->SetLocalScale(restScale_);
    StopAnimation();
    isPressed_ = false;
    wasHeld_ = false;
}

void ArcadeButtonFeedback::StopAnimation() {
    if (scaleRoutine_.IsValid()) StopRoutine(scaleRoutine_);
    scaleRoutine_ = {};
}

Engine::Routine ArcadeButtonFeedback::ScaleTo(glm::vec3 target, float duration, Curve curve) {
    const glm::vec3 start = transform()->localScale();
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop, so nothing is divided by zero and the target is
    // set at once.
    while (elapsed < duration) {
        elapsed += Engine::Time::UnscaledDeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float eased = curve == Curve::Press ? PressCurve(t) : ReleaseCurve(t);
        transform()->SetLocalScale(start + (target - start) * eased);
        co_await Engine::NextFrame{};
    }
    transform()->SetLocalScale(target);
    if (!isPressed_) scaleRoutine_ = {};
}

}  // namespace Virelo
