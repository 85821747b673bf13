#include "framework/ui/ui_fade_animation.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/tween/tween_extensions.h"
#include "framework/tween/ui_tween_cases.h"

namespace Virelo {
namespace {

Engine::CanvasGroup* GroupOf(Engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* group = object->GetComponent<Engine::CanvasGroup>()) return group;
    return object->AddComponent<Engine::CanvasGroup>();
}

}  // namespace

UIFadeAnimation::UIFadeAnimation(Engine::GameObject* gameObject) : fadeCanvasGroup_(GroupOf(gameObject)) {}

UIFadeAnimation::UIFadeAnimation(Engine::Transform* transform)
    : UIFadeAnimation(transform != nullptr ? transform->gameObject() : nullptr) {}

UIFadeAnimation::UIFadeAnimation(Engine::Graphic* graphic)
    : UIFadeAnimation(static_cast<Engine::Component*>(graphic)) {}

UIFadeAnimation::UIFadeAnimation(Engine::Component* component)
    : UIFadeAnimation(component != nullptr ? component->gameObject() : nullptr) {}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback callback) {
    Fade(0.0f, 1.0f, duration, delay, immediately, std::move(callback));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback callback) {
    Fade(1.0f, 0.0f, duration, delay, immediately, std::move(callback));
}

void UIFadeAnimation::Fade(float from, float to, float duration, float delay, bool immediately,
                           SimpleCallback callback) {
    Engine::CanvasGroup* group = fadeCanvasGroup_.Get();
    if (group == nullptr) {
        Engine::Debug::LogError(
            "CanvasGroup value cannot be null. Please ensure it is assigned in the Inspector or passed "
            "through "
            "the constructor.");
        if (callback) callback();
        return;
    }
    TweenExtensions::KillIfActive(tweenCase_);
    if (immediately) {
        group->alpha = to;
        if (callback) callback();
        return;
    }
    group->alpha = from;
    tweenCase_ = UITweenCases::FadeTo(group, to, duration, delay, true, UpdateMethod::Update);
    if (callback) tweenCase_.OnComplete(std::move(callback));
}

}  // namespace Virelo
