// The savables that drop something when destroyed in play (enemies and obstacles).
#pragma once

#include <cstddef>

#include "gameplay/editor/abstract_savable.h"
#include "gameplay/editor/savable_drop.h"

namespace Virelo {

class AbstractSavableWithDrop : public AbstractSavable {
public:
    const SavableDrop& GetDrop() const { return drop_; }
    void SetDrop(const SavableDrop& value) { drop_ = value; }
    bool IsCurrencyDrop() const { return drop_.IsCurrencyDrop(); }

protected:
    bool DropEqual(const AbstractSavableWithDrop& other) const { return drop_ == other.drop_; }

private:
    SavableDrop drop_;
};

}  // namespace Virelo
