// A text that lands tilted and settles: it appears at its own scale times `startScale` and the spawn's
// multiplier, leaning 18 degrees to a random side (on a 70 degree pitch); after `delay` it rights itself
// over `time` while its scale eases back, and `disableDelay` after that it goes back to its pool.
#pragma once

#include <glm/vec3.hpp>

#include "framework/easing/ease.h"
#include "framework/floating_text/floating_text_base_behavior.h"

namespace Virelo {

class FloatingTextHitBehavior : public FloatingTextBaseBehavior {
    ENGINE_COMPONENT(FloatingTextHitBehavior, "Virelo.FloatingTextHitBehavior")
public:
    static constexpr float kPitch = 70.0f;  // degrees
    static constexpr float kTilt = 18.0f;   // degrees, to either side

    Engine::Ref<Engine::Text> floatingText;
    float delay = 0.2f;
    float disableDelay = 0.3f;
    float startScale = 1.5f;
    float time = 0.3f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.3f;
    Ease::Type scaleEasing = Ease::Type::Linear;

    void Activate(std::string_view text, float scaleMultiplier, const Engine::Color& color) override;

private:
    enum Slot : size_t { kDelay, kRotate, kScale, kDisable };

    void Settle();
};

}  // namespace Virelo
