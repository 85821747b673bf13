/*
 * Compares and hashes a gate over the same fields, so gates found equal by them also mix the same
 * values into the hash.
 */
#include "gameplay/editor/savable_gate.h"

#include "framework/helpers/hash_combine.h"

namespace Virelo {

const std::string& SavableGate::GetExplicitId() const {
    return gateType_ == GateType::GiveWeapon ? weaponId_ : characterId_;
}

void SavableGate::SetExplicitId(const std::string& value) {
    SetWeaponId(value);
    SetCharacterId(value);
}

bool SavableGate::FieldsEqual(const AbstractSavable& other) const {
    // The cast is unchecked, so callers must pass another SavableGate.
    const auto& gate = static_cast<const SavableGate&>(other);
    return ValuesEqual(gate) && gateType_ == gate.gateType_ && updateOnHit_ == gate.updateOnHit_ &&
           step_ == gate.step_ && weaponId_ == gate.weaponId_ && characterId_ == gate.characterId_;
}

size_t SavableGate::FieldsHash() const {
    size_t seed = ValuesHash();
    // The order of mixing is part of the result.
    HashCombine(seed, gateType_);
    HashCombine(seed, updateOnHit_);
    HashCombine(seed, step_);
    HashCombine(seed, weaponId_);
    HashCombine(seed, characterId_);
    return seed;
}

}  // namespace Virelo
