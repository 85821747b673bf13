// What an enemy or an obstacle of an editing scene drops when destroyed.
#pragma once

#include <cstddef>

#include "framework/currency/currency_type.h"
#include "gameplay/content/content_enums.h"

namespace Virelo {

struct SavableDrop {
    DropableItemType dropType = DropableItemType::None;
    CurrencyType dropCurrencyType = CurrencyType::Money;
    int dropItemsCount = 1;
    float dropItemValue = 1.0f;

    bool IsCurrencyDrop() const { return dropType == DropableItemType::Money; }
    size_t Hash() const;
    bool operator==(const SavableDrop&) const = default;
};

}  // namespace Virelo
