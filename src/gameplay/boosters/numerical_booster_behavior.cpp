/*
 * Keeps an operation and a value from the level record and builds the same StatModifier from them
 * for a plain number and for the squad, so both follow one rule. TakeRecord has to fill the two
 * fields before the look and the text are refreshed, since both are worked out from them.
 */
#include "gameplay/boosters/numerical_booster_behavior.h"

#include "gameplay/levels/levels_database.h"
#include "gameplay/modifiers/booster_helper.h"
#include "gameplay/modifiers/stat_modifier.h"
#include "gameplay/squad/player_behavior.h"

namespace Virelo {

bool NumericalBoosterBehavior::IsPositive() const {
    return BoosterHelper::IsPositive(operation_);
}

float NumericalBoosterBehavior::ApplyToValue(float x) const {
    return StatModifier(operation_, value_).Apply(x);
}

void NumericalBoosterBehavior::TakeRecord(const BoosterLevelData& data) {
    operation_ = data.operationType;
    value_ = data.numericalValue;
}

void NumericalBoosterBehavior::SetUp() {
    BoosterBehavior::SetUp();
    const LevelsDatabase* database = Database();
    const BoosterData* record = database != nullptr ? database->GetBooster(data_.boosterType) : nullptr;
    // A missing database and an unknown booster type end the same way, with no picture name; the
    // set-up still goes on to the look and the text.
    SetIcon(iconImage, record != nullptr ? record->previewImage : "");
    RefreshLook();
    RefreshText();
}

// Both objects are set each time, not just the one to show, so a booster used again for another
// record loses its former look. Either reference may be empty.
void NumericalBoosterBehavior::RefreshLook() {
    const bool positive = IsPositive();
    if (Engine::GameObject* on = positiveVisuals.Get()) on->SetActive(positive);
    if (Engine::GameObject* off = negativeVisuals.Get()) off->SetActive(!positive);
}

std::string NumericalBoosterBehavior::ValueText() const {
    return BoosterHelper::ValueLabel(operation_, value_);
}

void NumericalBoosterBehavior::RefreshText() {
    if (Engine::Text* text = valueText.Get()) text->SetText(ValueText());
}

void NumericalBoosterBehavior::ApplyTo(PlayerBehavior& squad) {
    ApplyToSquad(squad, StatOf(data_.boosterType), StatModifier(operation_, value_));
}

}  // namespace Virelo
