/*
 * Holds a gate's operation and value, lets hits move them, and applies the result when the gate is
 * taken. SetUp copies both out of the record, so hits leave data_ unchanged. UpdateValue then
 * adjusts the pair and refreshes the label, and Apply turns it into reward points for a Money gate
 * or a stat modifier for the squad.
 */
#include "gameplay/gates/numerical_gate_behavior.h"

#include <cmath>

#include "framework/currency/currency_controller.h"
#include "framework/helpers/saturating_cast.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/modifiers/booster_helper.h"
#include "gameplay/modifiers/stat_modifier.h"
#include "gameplay/squad/player_behavior.h"

namespace Virelo {

bool NumericalGateBehavior::IsPositive() const {
    return BoosterHelper::IsPositive(operation_);
}

void NumericalGateBehavior::SetUp() {
    operation_ = data_.operationType;
    value_ = data_.numericalValue;
    updateOnHit_ = data_.updateOnHit;
    step_ = data_.step;
    const LevelsDatabase* database = Database();
    const GateData* record = database != nullptr ? database->GetGate(data_.gateType) : nullptr;
    SetIcon(iconImage, record != nullptr ? record->previewImage : "");
    RefreshLook();
    RefreshText();
    // A change of 0 brings the authored start into range: a Multiply of 0.5 is raised to 1, and a
    // Minus of 0 turns into its inverse.
    UpdateValue(0.0f);
}

void NumericalGateBehavior::OnHit(float multiplier) {
    // The gun's multiplier scales the step: step 2 at multiplier 1.5 moves the value by 3.
    if (updateOnHit_) UpdateValue(step_ * multiplier);
}

void NumericalGateBehavior::UpdateValue(float change) {
    switch (operation_) {
        case OperationType::Minus:
            value_ -= change;
            // After turning over, the value is the full change, not the overshoot: Minus 3 hit by
            // 2 becomes Minus 1, and the next hit gives the inverse operation with 2. The negated
            // test also catches NaN.
            if (!(value_ > 0.0f)) {
                value_ = change;
                operation_ = BoosterHelper::Inverse(operation_);
                RefreshLook();
            }
            break;
        case OperationType::Divide:
            value_ -= change;
            // The limit is 1, not 0, as dividing by 1 changes nothing: Divide 2 with change 0.5
            // passes 1.5 and 1, then turns over on the third hit.
            if (value_ < 1.0f) {
                value_ = change;
                operation_ = BoosterHelper::Inverse(operation_);
                RefreshLook();
            }
            break;
        default:
            value_ += change;
            break;
    }
    // Placed after the switch so that it also raises a value just set by a turn-over.
    if ((operation_ == OperationType::Multiply || operation_ == OperationType::Divide) && value_ < 1.0f)
        value_ = 1.0f;
    RefreshText();
}

void NumericalGateBehavior::RefreshLook() {
    const bool positive = IsPositive();
    if (Engine::GameObject* on = positiveVisuals.Get()) on->SetActive(positive);
    if (Engine::GameObject* off = negativeVisuals.Get()) off->SetActive(!positive);
    if (Engine::Image* back = backImage.Get()) back->color = positive ? positiveBackColor : negativeBackColor;
    if (Engine::Image* title = titleBackImage.Get())
        title->color = positive ? positiveTitleColor : negativeTitleColor;
}

std::string NumericalGateBehavior::ValueText() const {
    return BoosterHelper::ValueLabel(operation_, value_);
}

void NumericalGateBehavior::RefreshText() {
    if (Engine::Text* text = valueText.Get()) text->SetText(ValueText());
}

void NumericalGateBehavior::PlayPickupEffect() {
    // A gate that is not positive plays no particle, so the end of its shrink is what clears it.
    if (IsPositive()) GateBehavior::PlayPickupEffect();
}

int NumericalGateBehavior::RewardPointsFor(float value) {
    // Rounds first because the cast truncates: 2.7 gives 3, not 2.
    return SaturatingTruncate<int>(std::nearbyint(static_cast<double>(value)));
}

void NumericalGateBehavior::Apply(PlayerBehavior& squad) {
    // Without a pickup particle this has already cleared the gate, so the steps below must not
    // rely on it being active.
    GateBehavior::Apply(squad);
    if (data_.gateType == GateType::Money) {
        CurrencyController::Add(CurrencyType::RewardPoints, RewardPointsFor(value_));
    } else {
        ApplyToSquad(squad, StatOf(data_.gateType), StatModifier(operation_, value_));
    }
    const bool give = data_.gateType == GateType::GiveCharacter || data_.gateType == GateType::GiveWeapon;
    PlayPickSound(give || value_ >= 0.0f);
}

}  // namespace Virelo
