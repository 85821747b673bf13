/*
 * Ties a button to a price and a currency: Init binds the click and the balance event, Redraw sets
 * the look from the balance, and OnClick spends and notifies. The currency pointer is null until
 * Init, and the methods that need it return early until then. Enabling and disabling only add and
 * remove the balance subscription, while the click stays bound.
 */
#include "screens/currency/ui_currency_button.h"

#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_helper.h"
#include "framework/haptics/haptic.h"
#include "gameplay/flow/game_sounds.h"

namespace Virelo {

void UICurrencyButton::Init(int price, CurrencyType type) {
    // A new currency means a new change event: the old subscription goes first.
    Unsubscribe();
    currencyType = type;
    currency_ = &CurrencyController::GetCurrency(type);
    Engine::Button* target = button.Get();
    if (target != nullptr && !click_.Active()) click_ = target->onClick.Subscribe([this] { OnClick(); });
    price_ = price;
    if (Engine::Image* image = currencyImage.Get()) image->sprite = currency_->Icon();
    if (Engine::Text* text = buttonText.Get()) text->SetText(CurrencyHelper::FormatAmount(price));
    Subscribe();
    Redraw();
}

void UICurrencyButton::Init(int price) {
    Init(price, currencyType);
}

// Callbacks are kept across Init calls, so add each one once: one added twice runs twice per
// purchase.
void UICurrencyButton::AddPurchaseCallback(SimpleCallback callback) {
    if (!callback) return;
    purchaseCallbacks_.push_back(std::move(callback));
}

void UICurrencyButton::OnEnable() {
    Subscribe();
}

void UICurrencyButton::OnDisable() {
    Unsubscribe();
}

void UICurrencyButton::Subscribe() {
    // OnEnable can come before Init, when there is no currency to follow; Init then subscribes
    // itself. The flag keeps the two from subscribing twice.
    if (subscribed_ || currency_ == nullptr) return;
    changed_ = currency_->OnCurrencyChanged().Subscribe([this](const Currency&, int) { Redraw(); });
    subscribed_ = true;
}

void UICurrencyButton::Unsubscribe() {
    if (!subscribed_ || currency_ == nullptr) return;
    changed_.Reset();
    subscribed_ = false;
}

void UICurrencyButton::Redraw() {
    if (currency_ == nullptr) return;
    // An exact balance is enough: with a price of 100, a balance of 100 enables the button and 99
    // greys it out.
    const bool affordable = currency_->Amount() >= price_;
    if (Engine::Button* target = button.Get()) target->interactable = affordable;
    if (Engine::CanvasGroup* group = textAndIconCanvasGroup.Get())
        group->alpha = affordable ? 1.0f : kDisabledAlpha;
    Engine::Image* image = buttonImage.Get();
    if (image == nullptr) return;
    if (IsColorMode()) {
        image->color = affordable ? activeButtonColor : disabledButtonColor;
    } else {
        image->sprite = affordable ? activeButtonSprite : disabledButtonSprite;
    }
}

void UICurrencyButton::OnClick() {
    Haptic::PlayPreset(Haptic::ShortPreset);
    PlayGameSound(&AudioClips::buttonSound);
    // The balance is read again, as OnClick can be called directly, whatever state Redraw left the
    // button in.
    if (CurrencyController::GetAmount(currencyType) < price_) return;
    // Spending comes first, so the callbacks run after the price has been charged.
    CurrencyController::Spend(currencyType, price_);
    for (const SimpleCallback& callback : purchaseCallbacks_)
        callback();
}

}  // namespace Virelo
