/*
 * Runs a spawn as a chain of timed steps: Activate sets the tilted starting pose and schedules
 * Settle, Settle starts the rotation and the scale together, and the end of the rotation schedules
 * Finish. Each step has its own slot in tweens_.
 */
#include "framework/floating_text/floating_text_hit_behavior.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/platform/i_random.h"
#include "engine/platform/platform_services.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"

namespace Virelo {

void FloatingTextHitBehavior::Activate(std::string_view text, float scaleMultiplier,
                                       const Engine::Color& color) {
    Restart(floatingText.Get(), text, color);
    Engine::Transform* self = transform();
    self->SetLocalScale(baseScale_ * startScale * scaleMultiplier);
    const float tilt = Engine::PlatformServices::Random().Value() >= 0.5f ? kTilt : -kTilt;
    self->SetLocalRotation(Engine::Quaternion::Euler(kPitch, 0.0f, tilt));
    tweens_[kDelay] = Tween::DelayedCall(
        delay, [this] { Settle(); }, false, UpdateMethod::Update, gameObject());
}

// The multiplier affects only the starting size, since the scale eases to plain baseScale_. Only
// the rotation leads on to Finish: with the default times that is 0.2 + 0.3 + 0.3 = 0.8 s after
// Activate, whether or not a longer scaleTime is over.
void FloatingTextHitBehavior::Settle() {
    Engine::Transform* self = transform();
    tweens_[kRotate] =
        TransformTweenCases::LocalRotateTo(self, Engine::Quaternion::Euler(kPitch, 0.0f, 0.0f), time)
            .SetEasing(easing)
            .OnComplete([this] {
                tweens_[kDisable] = Tween::DelayedCall(
                    disableDelay, [this] { Finish(); }, false, UpdateMethod::Update, gameObject());
            });
    tweens_[kScale] = TransformTweenCases::ScaleTo(self, baseScale_, scaleTime).SetEasing(scaleEasing);
}

}  // namespace Virelo
