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
    Run(true, scaleMultiplier, duration, delay, immediately, std::move(callback));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback callback) {
    Run(false, scaleMultiplier, duration, delay, immediately, std::move(callback));
}

void UIScaleAnimation::Run(bool showing, float scaleMultiplier, float duration, float delay, bool immediately,
                           SimpleCallback callback) {
    if (!Prepare(callback)) return;
    Engine::Transform* target = transform();
    const float endScale = showing ? 1.0f : 0.0f;
    if (immediately) {
        target->SetLocalScale(glm::vec3(endScale));
        if (callback) callback();
        return;
    }
    if (showing) target->SetLocalScale(glm::vec3(0.0f));  // a hide swells from wherever the scale is
    const float firstShare = showing ? kGrowShare : kSettleShare;
    const float secondShare = showing ? kSettleShare : kGrowShare;
    tweenCase_ = TransformTweenCases::ScaleTwoPhase(target, scaleMultiplier, endScale, duration * firstShare,
                                                    duration * secondShare, Ease::Type::CubicOut,
                                                    Ease::Type::CubicIn, delay, false, UpdateMethod::Update);
    if (callback) tweenCase_.OnComplete(std::move(callback));
}

void UIScaleAnimation::Kill() {
    TweenExtensions::KillIfActive(tweenCase_);
}

}  // namespace Virelo
