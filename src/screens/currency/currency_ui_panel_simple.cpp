/*
 * Shows one currency's amount and icon and, while subscribed, redraws the amount on each change.
 * Awake and the page both go through Init, which does its work once, and only when the currencies
 * are loaded. SetCurrencyType clears that mark to run Init again for another currency. The setters
 * for amount, text and icon write to the panel only and leave the currency as it is.
 */
#include "screens/currency/currency_ui_panel_simple.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_helper.h"

namespace Virelo {

void CurrencyUIPanelSimple::Awake() {
    rect_ = Engine::RectTransform::Of(transform());
    Init();
}

void CurrencyUIPanelSimple::Init() {
    if (initialised_) return;
    // Built before the currencies load: the page's Init comes back here.
    if (!CurrencyController::IsInitialised()) return;
    // Set only after the check that the currencies are loaded, so an early call leaves the panel
    // open to a later Init.
    initialised_ = true;
    currency_ = &CurrencyController::GetCurrency(currencyType);
    if (Engine::Image* image = icon.Get()) image->sprite = currency_->Icon();
    Draw(*currency_);
    Subscribe();
}

void CurrencyUIPanelSimple::Subscribe() {
    // A screen may subscribe the panel before Init has taken a currency. Nothing is bound then,
    // and Init subscribes at its end.
    if (currency_ == nullptr) return;
    if (!updateOnChange) {
        Engine::Debug::LogWarningf(
            "[CurrencyUIPanelSimple:{0}] updateOnChange is FALSE - will not subscribe to {1} changes",
            gameObject()->name(), CurrencyTypeName(currencyType));
        return;
    }
    changed_ = currency_->OnCurrencyChanged().Subscribe(
        [this](const Currency& currency, int difference) { OnAmountChanged(currency, difference); });
    Engine::Debug::Logf("[CurrencyUIPanelSimple:{0}] Activated - subscribed to {1} changes",
                        gameObject()->name(), CurrencyTypeName(currencyType));
}

void CurrencyUIPanelSimple::Unsubscribe() {
    if (!updateOnChange) return;
    changed_.Reset();
}

void CurrencyUIPanelSimple::Redraw() {
    if (currency_ == nullptr) return;
    Draw(*currency_);
    Engine::Debug::Logf("[CurrencyUIPanelSimple] Updated {0} amount: {1}", CurrencyTypeName(currencyType),
                        currency_->Amount());
}

// Moves the panel to another currency: the old subscription is dropped, then Init takes the new
// currency, its icon and amount, and subscribes. Before the currencies load only the type is
// stored, for the later Init to use.
void CurrencyUIPanelSimple::SetCurrencyType(CurrencyType type) {
    if (initialised_) {
        // Without this Init would return at once and the panel would keep the old currency.
        initialised_ = false;
        Unsubscribe();
    }
    currencyType = type;
    Init();
}

// Writes a number that need not be the balance; the next Redraw or change replaces it. The
// formatted argument decides the form here, not useFormattedAmount.
void CurrencyUIPanelSimple::SetAmount(int amount, bool formatted) {
    SetTextValue(formatted ? CurrencyHelper::FormatAmount(amount) : std::to_string(amount));
}

std::string CurrencyUIPanelSimple::TextValue() const {
    // A panel without a label reads as an empty string, the same as a label with no text.
    const Engine::Text* label = text.Get();
    return label != nullptr ? label->text() : std::string();
}

void CurrencyUIPanelSimple::SetTextValue(const std::string& value) {
    if (Engine::Text* label = text.Get()) label->SetText(value);
}

std::string CurrencyUIPanelSimple::IconSprite() const {
    const Engine::Image* image = icon.Get();
    return image != nullptr ? image->sprite : std::string();
}

void CurrencyUIPanelSimple::SetIconSprite(const std::string& sprite) {
    if (Engine::Image* image = icon.Get()) image->sprite = sprite;
}

void CurrencyUIPanelSimple::Draw(const Currency& currency) {
    SetTextValue(useFormattedAmount ? currency.AmountFormatted() : std::to_string(currency.Amount()));
}

void CurrencyUIPanelSimple::OnAmountChanged(const Currency& currency, int difference) {
    static_cast<void>(difference);
    Engine::Debug::Logf("[CurrencyUIPanelSimple:{0}] OnCurrencyAmountChanged fired for {1}, new amount={2}",
                        gameObject()->name(), CurrencyTypeName(currency.GetCurrencyType()),
                        currency.Amount());
    // Draws from the currency passed in, which already holds the new amount, so the difference
    // isn't needed.
    Draw(currency);
}

}  // namespace Virelo
