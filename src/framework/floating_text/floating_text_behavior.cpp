#include "framework/floating_text/floating_text_behavior.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/tween/transform_tween_cases.h"

namespace Virelo {

void FloatingTextBehavior::Activate(std::string_view text, float scaleMultiplier,
                                    const Engine::Color& color) {
    Restart(textRef.Get(), text, color);
    Engine::Transform* self = transform();
    self->SetLocalScale(glm::vec3(0.0f));
    tweens_[kScale] = TransformTweenCases::ScaleTo(self, baseScale_ * scaleMultiplier, scaleTime)
                          .SetEasingCurve(scaleAnimationCurve);
    tweens_[kMove] = TransformTweenCases::MoveTo(self, self->position() + offset, time)
                         .SetEasing(easing)
                         .OnComplete([this] { Finish(); });
}

void FloatingTextBehavior::SetText(std::string_view text) {
    if (Engine::Text* field = textRef.Get()) field->SetText(std::string(text));
}

void FloatingTextBehavior::AddTimedCallback(float state, SimpleCallback callback) {
    if (tweens_[kMove].isActive()) tweens_[kMove].AddTimedCallback(state, std::move(callback));
}

}  // namespace Virelo
