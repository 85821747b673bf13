// A booster with an operation and a value on health, damage, fire rate or range, taken raw from its
// record. A lowering one (Minus, Divide) shows its negative look and plays the debuff sound.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/boosters/booster_behavior.h"
#include "gameplay/content/content_enums.h"

namespace Virelo {

class NumericalBoosterBehavior : public BoosterBehavior {
    ENGINE_COMPONENT(NumericalBoosterBehavior, "Virelo.NumericalBoosterBehavior")
public:
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Image> iconImage;  // the preview picture of the booster kind, beside the value
    Engine::Ref<Engine::GameObject> positiveVisuals;
    Engine::Ref<Engine::GameObject> negativeVisuals;

    OperationType Operation() const { return operation_; }
    float Value() const { return value_; }
    bool IsPositive() const;
    // The operation with the value applied to x, as a stat modifier applies it (the squad resizes by it).
    float ApplyToValue(float x) const;

    void SetUp() override;
    void ApplyTo(PlayerBehavior& squad) override;
    void RefreshLook();
    virtual std::string ValueText() const;
    virtual void RefreshText();

protected:
    void TakeRecord(const BoosterLevelData& data) override;

private:
    OperationType operation_ = OperationType::Plus;
    float value_ = 0.0f;
};

}  // namespace Virelo
