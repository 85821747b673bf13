// An enemy of an editing scene: its stats, its gun and its drop.
#pragma once

#include <string>
#include <utility>

#include "gameplay/editor/abstract_savable_with_drop.h"

namespace Virelo {

// The setters store what they are given without a range check, and they raise no refresh flag as
// the value savables do. A field added here also belongs in FieldsEqual and FieldsHash; left out
// of FieldsEqual, two enemies differing only in it would count as equal.
class SavableEnemy : public AbstractSavableWithDrop {
    ENGINE_COMPONENT(SavableEnemy, "Virelo.SavableEnemy")
public:
    float GetHealth() const { return health_; }
    void SetHealth(float value) { health_ = value; }
    float GetDamage() const { return damage_; }
    void SetDamage(float value) { damage_ = value; }
    float GetFireRate() const { return fireRate_; }
    void SetFireRate(float value) { fireRate_ = value; }
    const std::string& GetGunId() const { return gunId_; }
    void SetGunId(std::string value) { gunId_ = std::move(value); }

protected:
    bool FieldsEqual(const AbstractSavable& other) const override;
    size_t FieldsHash() const override;

private:
    float health_ = 1.0f;
    float damage_ = 1.0f;
    float fireRate_ = 1.0f;
    std::string gunId_ = "default_gun";
};

}  // namespace Virelo
