/*
 * Animates a container with separate scale, fade and move tweens while the object itself can be
 * carried along by a target. Activate starts the tweens, and the end of the move alone leads to
 * Complete. Following is independent of them: Follow records the target and LateUpdate applies it
 * to this object's own transform.
 */
#include "framework/floating_text/floating_text_upgrades_behavior.h"

#include "engine/core/game_object.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/ui_tween_cases.h"

namespace Virelo {

void FloatingTextUpgradesBehavior::Activate(std::string_view text, float scaleMultiplier,
                                            const Engine::Color& color) {
    // A reused text must not keep following its previous target, so Follow has to be called after
    // Activate, which would otherwise cancel it.
    following_ = false;
    Restart(floatingText.Get(), text, color);
    if (Engine::CanvasGroup* group = containerCanvasGroup.Get()) {
        // The previous run may have left the group faded to 0.
        group->alpha = 1.0f;
        tweens_[kFade] = UITweenCases::FadeTo(group, 0.0f, fadeTime).SetEasing(fadeEasing);
    }
    Engine::Transform* container = containerTransform.Get();
    if (container == nullptr) {  // nothing to animate: done at once, as the base kind is
        Complete();
        return;
    }
    container->SetLocalScale(glm::vec3(0.0f));
    container->SetLocalPosition(glm::vec3(0.0f));
    tweens_[kScale] = TransformTweenCases::ScaleTo(container, glm::vec3(1.0f) * scaleMultiplier, scaleTime)
                          .SetEasingCurve(scaleAnimationCurve);
    // A fadeTime or scaleTime longer than `time` is not waited for.
    tweens_[kMove] =
        TransformTweenCases::LocalMoveTo(container, offset, time).SetEasing(easing).OnComplete([this] {
            Complete();
        });
}

// The callback is raised last, so its handlers find the text already inactive and detached.
void FloatingTextUpgradesBehavior::Complete() {
    gameObject()->SetActive(false);
    transform()->SetParent(nullptr);
    RaiseAnimationCompleted();
}

void FloatingTextUpgradesBehavior::LateUpdate() {
    if (!following_) return;
    // When the target is gone the text stays where it last stood, and IsFollowing still returns
    // true.
    if (Engine::Transform* target = followTarget_.Get())
        transform()->SetPosition(target->position() + followOffset_);
}

void FloatingTextUpgradesBehavior::SetIcon(const std::string& sprite, const Engine::Color& color) {
    if (Engine::Image* icon = iconImage.Get()) {
        icon->sprite = sprite;
        icon->color = color;
    }
    if (Engine::Text* field = floatingText.Get()) field->color = color;
}

void FloatingTextUpgradesBehavior::Follow(Engine::Transform* target, const glm::vec3& followOffset) {
    followTarget_ =
        target != nullptr ? Engine::Ref<Engine::Transform>(target->gameObject(), target) : nullptr;
    followOffset_ = followOffset;
    following_ = true;
}

}  // namespace Virelo
