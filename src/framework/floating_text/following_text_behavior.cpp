/*
 * Follow stores the target and starts the pop-in, Update then places the text from the target's
 * current position, and OnDisable drops the target.
 */
#include "framework/floating_text/following_text_behavior.h"

#include "engine/core/game_object.h"
#include "framework/tween/transform_tween_cases.h"

namespace Virelo {

void FollowingTextBehavior::Update() {
    if (Engine::Transform* target = target_.Get()) transform()->SetPosition(target->position() + offset_);
}

void FollowingTextBehavior::OnDisable() {
    FloatingTextBaseBehavior::OnDisable();
    target_.Reset();
}

void FollowingTextBehavior::Follow(Engine::Transform* target, const glm::vec3& offset) {
    // Follow may be called again on a live text; tweens still running are stopped before the scale
    // goes back to 0.
    KillTweens();
    target_ = target != nullptr ? Engine::Ref<Engine::Transform>(target->gameObject(), target) : nullptr;
    offset_ = offset;
    Engine::Transform* self = transform();
    self->SetLocalScale(glm::vec3(0.0f));
    tweens_[kScale] =
        TransformTweenCases::ScaleTo(self, baseScale_, scaleTime).SetEasingCurve(scaleAnimationCurve);
}

}  // namespace Virelo
