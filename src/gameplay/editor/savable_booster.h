// A booster of an editing scene.
#pragma once

#include <string>
#include <utility>

#include "gameplay/editor/abstract_savable_with_value.h"

namespace Virelo {

class SavableBooster : public AbstractSavableWithValue {
    ENGINE_COMPONENT(SavableBooster, "Virelo.SavableBooster")
public:
    BoosterType GetBoosterType() const { return boosterType_; }
    void SetBoosterType(BoosterType value) { boosterType_ = value; }
    const std::string& GetCharacterID() const { return characterID_; }
    void SetCharacterID(std::string value) { Shown(characterID_, std::move(value)); }
    const std::string& GetWeaponID() const { return weaponID_; }
    void SetWeaponID(std::string value) { Shown(weaponID_, std::move(value)); }
    // A booster that gives a character or a weapon rather than changing a stat.
    bool IsGiveBooster() const {
        return boosterType_ == BoosterType::GiveCharacter || boosterType_ == BoosterType::GiveWeapon;
    }

protected:
    bool FieldsEqual(const AbstractSavable& other) const override;
    size_t FieldsHash() const override;

private:
    BoosterType boosterType_ = BoosterType::GiveCharacter;
    std::string characterID_;
    std::string weaponID_;
};

}  // namespace Virelo
