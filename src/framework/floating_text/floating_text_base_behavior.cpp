#include "framework/floating_text/floating_text_base_behavior.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Virelo {

void FloatingTextBaseBehavior::Activate(std::string_view text, float /*scaleMultiplier*/,
                                        const Engine::Color& color) {
    Show(textRef.Get(), text, color);
    RaiseAnimationCompleted();
}

void FloatingTextBaseBehavior::Awake() {
    baseScale_ = transform()->localScale();
}

void FloatingTextBaseBehavior::OnDisable() {
    KillTweens();
}

void FloatingTextBaseBehavior::Finish() {
    gameObject()->SetActive(false);
    RaiseAnimationCompleted();
}

// Through a copy: the callback may set a new one, or spawn this very object again.
void FloatingTextBaseBehavior::RaiseAnimationCompleted() {
    const SimpleCallback callback = OnAnimationCompleted;
    if (callback) callback();
}

void FloatingTextBaseBehavior::KillTweens() {
    for (TweenCaseHandle& tween : tweens_) {
        if (tween.isActive() && !tween.isCompleted()) tween.Kill();
        tween = TweenCaseHandle();
    }
}

void FloatingTextBaseBehavior::Restart(Engine::Text* field, std::string_view text,
                                       const Engine::Color& color) {
    KillTweens();
    Show(field, text, color);
}

void FloatingTextBaseBehavior::Show(Engine::Text* field, std::string_view text, const Engine::Color& color) {
    if (field == nullptr) return;
    field->SetText(std::string(text));
    field->color = color;
}

}  // namespace Virelo
