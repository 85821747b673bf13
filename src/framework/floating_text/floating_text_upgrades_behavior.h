// A text with an icon in a container that pops, fades and drifts: the container grows from 0 to the
// spawn's multiplier along a curve, fades out and moves to `offset` locally; when the move ends the text
// goes back to its pool, detached from whatever it was under. It may follow a target: after every frame's
// updates its position is the target's plus the follow offset, so it never lags a frame behind.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/easing/ease.h"
#include "framework/floating_text/floating_text_base_behavior.h"

namespace Virelo {

class FloatingTextUpgradesBehavior : public FloatingTextBaseBehavior {
    ENGINE_COMPONENT(FloatingTextUpgradesBehavior, "Virelo.FloatingTextUpgradesBehavior")
public:
    Engine::Ref<Engine::Transform> containerTransform;
    Engine::Ref<Engine::CanvasGroup> containerCanvasGroup;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> floatingText;
    glm::vec3 offset{0.0f, 1.0f, 0.0f};
    float time = 1.0f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.2f;
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float fadeTime = 1.0f;
    Ease::Type fadeEasing = Ease::Type::Linear;

    void Activate(std::string_view text, float scaleMultiplier, const Engine::Color& color) override;
    void LateUpdate() override;

    // The icon's sprite; the colour goes on both the icon and the text.
    void SetIcon(const std::string& sprite, const Engine::Color& color);
    void Follow(Engine::Transform* target, const glm::vec3& followOffset);
    bool IsFollowing() const { return following_; }

private:
    enum Slot : size_t { kScale, kFade, kMove };

    void Complete();

    Engine::Ref<Engine::Transform> followTarget_;
    glm::vec3 followOffset_{0.0f};
    bool following_ = false;
};

}  // namespace Virelo
