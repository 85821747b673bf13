#include "framework/ui/ui_scale_animation.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {

UIScaleAnimation::UIScaleAnimation(Engine::GameObject* gameObject) : owner_(gameObject) {}

UIScaleAnimation::UIScaleAnimation(Engine::Transform* transform)
    : UIScaleAnimation(transform != nullptr ? transform->gameObject() : nullptr) {}

UIScaleAnimation::UIScaleAnimation(Engine::Component* component)
    : UIScaleAnimation(component != nullptr ? component->gameObject() : nullptr) {}

Engine::Transform* UIScaleAnimation::transform() const {
    Engine::GameObject* object = owner_.Get();
    return object != nullptr ? object->transform() : nullptr;
}

bool UIScaleAnimation::Prepare(SimpleCallback& callback) {
    if (transform() == nullptr) {
        Engine::Debug::LogError(
            "Transform value cannot be null. Please ensure it is assigned in the Inspector or passed through "
            "the "
            "constructor.");
        if (callback) callback();
        return false;
    }
    TweenExtensions::KillIfActive(tweenCase_);
    return true;
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback callback) {
    if (!Prepare(callback)) return;
    Engine::Transform* target = transform();
    if (immediately) {
        target->SetLocalScale(glm::vec3(1.0f));
        if (callback) callback();
        return;
    }
    target->SetLocalScale(glm::vec3(0.0f));
    tweenCase_ = TransformTweenCases::ScaleTwoPhase(target, scaleMultiplier, 1.0f, duration * kGrowShare,
                                                    duration * kSettleShare, Ease::Type::CubicOut,
                                                    Ease::Type::CubicIn, delay, false, UpdateMethod::Update);
    if (callback) tweenCase_.OnComplete(std::move(callback));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback callback) {
    if (!Prepare(callback)) return;
    Engine::Transform* target = transform();
    if (immediately) {
        target->SetLocalScale(glm::vec3(0.0f));
        if (callback) callback();
        return;
    }
    tweenCase_ = TransformTweenCases::ScaleTwoPhase(target, scaleMultiplier, 0.0f, duration * kSettleShare,
                                                    duration * kGrowShare, Ease::Type::CubicOut,
                                                    Ease::Type::CubicIn, delay, false, UpdateMethod::Update);
    if (callback) tweenCase_.OnComplete(std::move(callback));
}

void UIScaleAnimation::Kill() {
    TweenExtensions::KillIfActive(tweenCase_);
}

}  // namespace Virelo
