// What a pickup pays: a currency amount (Money) or health for the whole squad (Heal).
#pragma once

#include "framework/currency/currency_type.h"
#include "gameplay/content/content_enums.h"

namespace Virelo {

struct DropData {
    DropableItemType dropType = DropableItemType::None;
    CurrencyType currencyType = CurrencyType::Money;
    int amount = 0;

    DropData Clone() const { return *this; }
};

}  // namespace Virelo
