// A gate with an operation and a value: on health, damage, fire rate or range, or reward points paid out.
// Shooting it with updateOnHit moves the value by step x the gun's damage multiplier: a penalty shrinks
// until it turns into a bonus of one step, a bonus grows. A positive gate (Plus, Multiply) shows its
// positive look and plays the pickup particle; the pick sound follows the value, not the operation.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/gates/gate_behavior.h"

namespace Virelo {

class NumericalGateBehavior : public GateBehavior {
    ENGINE_COMPONENT(NumericalGateBehavior, "Virelo.NumericalGateBehavior")
public:
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Image> iconImage;  // the preview picture of the gate kind, beside the value
    Engine::Ref<Engine::Image> backImage;
    Engine::Ref<Engine::Image> titleBackImage;
    Engine::Ref<Engine::GameObject> positiveVisuals;
    Engine::Ref<Engine::GameObject> negativeVisuals;
    Engine::Color positiveBackColor{0.2f, 0.8f, 0.35f, 0.6f};
    Engine::Color negativeBackColor{0.9f, 0.25f, 0.25f, 0.6f};
    Engine::Color positiveTitleColor{0.1f, 0.55f, 0.2f, 1.0f};
    Engine::Color negativeTitleColor{0.65f, 0.1f, 0.1f, 1.0f};

    OperationType Operation() const { return operation_; }
    float Value() const { return value_; }
    bool UpdateOnHit() const { return updateOnHit_; }
    bool IsPositive() const;

    void UpdateValue(float change);
    void RefreshLook();
    virtual std::string ValueText() const;
    virtual void RefreshText();

    void Apply(PlayerBehavior& squad) override;
    void PlayPickupEffect() override;

    // The reward points a Money gate of this value pays: rounded half to even; 0 for NaN, and a value
    // beyond the int range pays the nearest int.
    static int RewardPointsFor(float value);

protected:
    void SetUp() override;
    void OnHit(float multiplier) override;

private:
    OperationType operation_ = OperationType::Plus;
    float value_ = 0.0f;
    bool updateOnHit_ = false;
    float step_ = 0.0f;
};

}  // namespace Virelo
