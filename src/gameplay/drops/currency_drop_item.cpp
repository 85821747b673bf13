/*
 * Serves a money drop from the pool of the currency named in its data. An unknown currency or one
 * without a pool gives null, which Drop::Spawn passes on.
 */
#include "gameplay/drops/currency_drop_item.h"

#include "framework/currency/currency_controller.h"

namespace Virelo {

const Currency* CurrencyDropItem::FindCurrency(CurrencyType type) {
    // Tested before the list is touched, so a request without a loaded controller ends here.
    if (!CurrencyController::IsInitialised()) return nullptr;
    for (const Currency& currency : CurrencyController::Currencies()) {
        if (currency.GetCurrencyType() == type) return &currency;
    }
    return nullptr;
}

Engine::GameObject* CurrencyDropItem::GetObject(const DropData& data) {
    const Currency* currency = FindCurrency(data.currencyType);
    if (currency == nullptr) return nullptr;
    Pool* pool = currency->Data().DropPool();
    return pool != nullptr ? pool->GetObject() : nullptr;
}

}  // namespace Virelo
