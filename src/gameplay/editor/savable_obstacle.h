// An obstacle of an editing scene: its health, shown on the obstacle's health text as it is set, the
// height boosters ride at on it, and its drop.
#pragma once

#include "gameplay/editor/abstract_savable_with_drop.h"

namespace Virelo {

class SavableObstacle : public AbstractSavableWithDrop {
    ENGINE_COMPONENT(SavableObstacle, "Virelo.SavableObstacle")
public:
    int GetHealth() const { return health_; }
    // Stores the value and writes it into the health text of the obstacle on this object.
    void SetHealth(int value);
    float GetBoosterHeight() const { return boosterHeight_; }
    void SetBoosterHeight(float value) { boosterHeight_ = value; }

protected:
    bool FieldsEqual(const AbstractSavable& other) const override;
    size_t FieldsHash() const override;

private:
    int health_ = 1;
    float boosterHeight_ = 0.0f;
};

}  // namespace Virelo
