// An element that drops pickups when it is destroyed: what it drops, in which currency, how many and of
// what value each. A new one drops one Money item of value 0; authored levels say "None" where nothing
// drops.
#pragma once

#include "engine/content/content_reader.h"
#include "framework/currency/currency_type.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/levels/abstract_level_data.h"

namespace Virelo {

class AbstractLevelDataWithDrop : public AbstractLevelData {
public:
    DropableItemType dropType = DropableItemType::Money;
    CurrencyType dropCurrencyType = CurrencyType::Money;
    int dropItemsCount = 1;

    float DropItemValue() const { return dropItemValue_; }
    // A negative value is raised to 0 (a pickup never takes money away).
    void SetDropItemValue(float value);
    void SetDropType(DropableItemType type) { dropType = type; }
    void SetDropCurrencyType(CurrencyType type) { dropCurrencyType = type; }

    // The drop pays a currency (dropCurrencyType).
    bool IsCurrencyDrop() const { return dropType == DropableItemType::Money; }

protected:
    // The base fields and the drop; a negative item count is a content error.
    void ReadWithDrop(const Engine::ContentReader& record);

private:
    float dropItemValue_ = 0.0f;
};

}  // namespace Virelo
