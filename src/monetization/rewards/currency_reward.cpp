#include "monetization/rewards/currency_reward.h"

#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_helper.h"
#include "framework/ui/floating_cloud.h"

namespace Virelo {

std::string CurrencyReward::CurrencyData::AmountCaption() const {
    const std::string number =
        formatTheNumber ? CurrencyHelper::FormatAmount(amount) : std::to_string(amount);
    // The form is authored text: only "{0}" is replaced, so stray braces are shown, not parsed.
    std::string caption = textFormating.empty() ? std::string("{0}") : textFormating;
    for (size_t at = caption.find("{0}"); at != std::string::npos;
         at = caption.find("{0}", at + number.size()))
        caption.replace(at, 3, number);
    return caption;
}

void CurrencyReward::Init() {
    for (const CurrencyData& entry : currencies) {
        const Currency& currency = CurrencyController::GetCurrency(entry.currencyType);
        if (Engine::Image* image = entry.currencyImage.Get()) image->sprite = currency.Icon();
        if (Engine::Text* text = entry.amountText.Get()) text->SetText(entry.AmountCaption());
    }
}

void CurrencyReward::Apply() {
    if (!spawnCurrencyCloud) {
        AddCurrencies();
        return;
    }
    // The entries are copied: the grant must land even if this offer is gone when the cloud arrives.
    FloatingCloud::Spawn(CurrencyTypeName(currencyCloudType), currencyCloudSpawnPoint.Get(),
                         currencyCloudTargetPoint.Get(), cloudElementsAmount, "", [entries = currencies] {
                             for (const CurrencyData& entry : entries)
                                 CurrencyController::Add(entry.currencyType, entry.amount);
                         });
}

void CurrencyReward::AddCurrencies() const {
    for (const CurrencyData& entry : currencies)
        CurrencyController::Add(entry.currencyType, entry.amount);
}

}  // namespace Virelo
