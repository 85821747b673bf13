/*
 * Adds the booster's type, character id and weapon id to the comparison and hash of the shared
 * values.
 */
#include "gameplay/editor/savable_booster.h"

#include "framework/helpers/hash_combine.h"

namespace Virelo {

bool SavableBooster::FieldsEqual(const AbstractSavable& other) const {
    // The cast is unchecked and relies on AbstractSavable::Equals having matched the class names
    // first.
    const auto& booster = static_cast<const SavableBooster&>(other);
    return ValuesEqual(booster) && boosterType_ == booster.boosterType_ &&
           characterID_ == booster.characterID_ && weaponID_ == booster.weaponID_;
}

size_t SavableBooster::FieldsHash() const {
    size_t seed = ValuesHash();
    HashCombine(seed, boosterType_);
    HashCombine(seed, characterID_);
    HashCombine(seed, weaponID_);
    return seed;
}

}  // namespace Virelo
