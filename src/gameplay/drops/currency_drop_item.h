// The provider of money drops: each currency's own drop pool serves the drops of that currency. The
// currencies are read from the controller at each request, so an unloaded controller serves nothing.
#pragma once

#include "framework/currency/currency_type.h"
#include "gameplay/drops/i_drop_item.h"

namespace Virelo {

class Currency;

class CurrencyDropItem : public IDropItem {
public:
    DropableItemType DropType() const override { return DropableItemType::Money; }
    void Init() override {}
    Engine::GameObject* GetObject(const DropData& data) override;
    void Release() override {}

    // The controller's currency of that type; null when the controller is not loaded or lacks it.
    static const Currency* FindCurrency(CurrencyType type);
};

}  // namespace Virelo
