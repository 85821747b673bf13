// What a generated enemy or obstacle drops: the kind, the currency, and ranges for the count and value.
#pragma once

#include "framework/currency/currency_type.h"
#include "framework/value_pairs/duo_int.h"
#include "gameplay/content/content_enums.h"

namespace Virelo::LevelEditor {

struct DropSettings {
    DropableItemType dropType = DropableItemType::None;
    CurrencyType dropCurrencyType = CurrencyType::Money;
    DuoInt dropItemsCount{1, 1};
    DuoInt dropItemValue{1, 1};
};

}  // namespace Virelo::LevelEditor
