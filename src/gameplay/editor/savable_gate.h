// A gate of an editing scene. Its explicit id is the weapon id for a weapon gate and the character id for
// any other; setting it writes both.
#pragma once

#include <string>
#include <utility>

#include "gameplay/editor/abstract_savable_with_value.h"

namespace Virelo {

class SavableGate : public AbstractSavableWithValue {
    ENGINE_COMPONENT(SavableGate, "Virelo.SavableGate")
public:
    GateType GetGateType() const { return gateType_; }
    void SetGateType(GateType value) { gateType_ = value; }
    bool GetUpdateOnHit() const { return updateOnHit_; }
    void SetUpdateOnHit(bool value) { Shown(updateOnHit_, value); }
    float GetStep() const { return step_; }
    void SetStep(float value) { step_ = value; }
    const std::string& GetWeaponId() const { return weaponId_; }
    void SetWeaponId(std::string value) { Shown(weaponId_, std::move(value)); }
    const std::string& GetCharacterId() const { return characterId_; }
    void SetCharacterId(std::string value) { Shown(characterId_, std::move(value)); }
    const std::string& GetExplicitId() const;
    void SetExplicitId(const std::string& value);

protected:
    bool FieldsEqual(const AbstractSavable& other) const override;
    size_t FieldsHash() const override;

private:
    GateType gateType_ = GateType::GiveCharacter;
    bool updateOnHit_ = true;
    float step_ = 0.1f;
    std::string weaponId_ = "default_gun";
    std::string characterId_ = "default_character";
};

}  // namespace Virelo
