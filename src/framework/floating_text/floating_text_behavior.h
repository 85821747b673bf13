// A text that pops in and drifts away: its scale grows from 0 to its own scale times the spawn's
// multiplier along a curve, while it moves from where it was spawned by `offset`; when the move ends the
// text goes back to its pool.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/math/animation_curve.h"
#include "framework/easing/ease.h"
#include "framework/floating_text/floating_text_base_behavior.h"

namespace Virelo {

class FloatingTextBehavior : public FloatingTextBaseBehavior {
    ENGINE_COMPONENT(FloatingTextBehavior, "Virelo.FloatingTextBehavior")
public:
    glm::vec3 offset{0.0f, 1.0f, 0.0f};
    float time = 1.0f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.2f;
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Activate(std::string_view text, float scaleMultiplier, const Engine::Color& color) override;

    void SetText(std::string_view text);
    // On the running move: the callback runs when the move's state passes the threshold.
    void AddTimedCallback(float state, SimpleCallback callback);

private:
    enum Slot : size_t { kScale, kMove };
};

}  // namespace Virelo
