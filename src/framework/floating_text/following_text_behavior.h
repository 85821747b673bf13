// A text that sticks to a moving target: Follow pops it in (scale from 0 to its own along a curve) and,
// every frame while the target exists, it stands at the target's position plus the offset. Activate is the
// base one. Disabling it forgets the target, so a text back from its pool never follows an old one.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "framework/floating_text/floating_text_base_behavior.h"

namespace Virelo {

class FollowingTextBehavior : public FloatingTextBaseBehavior {
    ENGINE_COMPONENT(FollowingTextBehavior, "Virelo.FollowingTextBehavior")
public:
    Engine::Ref<Engine::Text> floatingText;
    float scaleTime = 0.2f;
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Update() override;
    void OnDisable() override;

    void Follow(Engine::Transform* target, const glm::vec3& offset);

private:
    enum Slot : size_t { kScale };

    Engine::Ref<Engine::Transform> target_;
    glm::vec3 offset_{0.0f};
};

}  // namespace Virelo
