/*
 * Finds the text on its own object when it first redraws and writes the currency's formatted
 * amount to it. If enabled before CurrencyController is initialised, it neither writes nor
 * subscribes, and the next OnEnable tries again.
 */
#include "screens/widgets/currency_amount_text.h"

#include "engine/core/game_object.h"
#include "framework/currency/currency_controller.h"

namespace Virelo {

void CurrencyAmountText::Redraw() {
    if (text_.IsNull()) text_ = GetComponent<Engine::Text>();
    Engine::Text* text = text_.Get();
    if (text == nullptr || !CurrencyController::IsInitialised()) return;
    text->SetText(CurrencyController::GetCurrency(currencyType).AmountFormatted());
}

void CurrencyAmountText::OnEnable() {
    if (CurrencyController::IsInitialised()) {
        changed_ = CurrencyController::GetCurrency(currencyType)
                       .OnCurrencyChanged()
                       .Subscribe([this](const Currency&, int) { Redraw(); });
    }
    Redraw();
}

void CurrencyAmountText::OnDisable() {
    changed_.Reset();
}

}  // namespace Virelo
