/*
 * Draws one upgrade row and turns its button into a purchase. Init looks the upgrade up, draws it
 * and then subscribes to the upgrade, the button and the currencies; Redraw is the one place that
 * writes the widgets, and it remembers the shown value and price to avoid formatting them again.
 * OnBuyClicked takes one of two paths: LocalBuy spends and levels up on the spot, while
 * UpgradeApi::BuyUpgrade answers later through OnPurchaseAnswered, which can still end in
 * LocalBuy.
 */
#include "screens/upgrades/ui_upgrade_item.h"

#include <cmath>

#include <fmt/format.h>

#include "account/upgrades/upgrade_api.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "framework/system_message/system_message.h"
#include "framework/upgrades/upgrades_controller.h"
#include "gameplay/flow/game_account.h"
#include "gameplay/flow/game_sounds.h"
#include "gameplay/upgrades/float_upgrade.h"
#include "screens/widgets/component_registry.h"

namespace Virelo {

// The rounding works on hundredths: 0.125 becomes 12.5, goes to the even 12 and prints as 0.12,
// while 1.256 becomes about 125.6, then 126, and prints as 1.26.
std::string UIUpgradeItem::FormatValue(float value) {
    const float scaled = value * 100.0f;
    return fmt::format("{}", std::nearbyint(scaled) / 100.0f);
}

void UIUpgradeItem::Awake() {
    ComponentRegistry<UIUpgradeItem>::Add(this);
}

void UIUpgradeItem::OnDestroy() {
    ComponentRegistry<UIUpgradeItem>::Remove(this);
    Unbind();
}

void UIUpgradeItem::Init(Upgrades::UpgradeType type) {
    upgradeType_ = type;
    // An unknown type is logged by the controller; the row stays undrawn and inert.
    upgrade_ = UpgradesController::GetUpgrade<FloatUpgrade>(type);
    if (upgrade_ == nullptr) return;
    Redraw();
    Bind();
}

void UIUpgradeItem::Refresh() {
    gameObject()->SetActive(true);
    if (upgrade_ == nullptr) return;
    if (Engine::Button* button = upgradeButton.Get()) button->onClick.RemoveAllListeners();
    // Unbind comes first so that the currency subscriptions of the earlier binding end before Bind
    // overwrites their vector.
    Unbind();
    Bind();
    Redraw();
}

// Needs a non-null upgrade_, which Init and Refresh check first. The callbacks capture this, so
// OnDestroy ends them through Unbind.
void UIUpgradeItem::Bind() {
    upgraded_ = upgrade_->OnUpgraded().Subscribe([this] { OnUpgraded(); });
    if (Engine::Button* button = upgradeButton.Get())
        buyClicked_ = button->onClick.Subscribe([this] { OnBuyClicked(); });
    currencyChanged_ = CurrencyController::SubscribeAll([this](const Currency&, int) { Redraw(); });
}

void UIUpgradeItem::Unbind() {
    upgraded_.Reset();
    buyClicked_.Reset();
    CurrencyController::UnsubscribeAll(currencyChanged_);
}

void UIUpgradeItem::Update() {
    if (upgrade_ != nullptr) Redraw();
}

// Dereferences upgrade_ unchecked, so each caller tests it for null first.
bool UIUpgradeItem::HasNextStage() const {
    return upgrade_->NextStage() != nullptr && !upgrade_->IsMaxed();
}

void UIUpgradeItem::Redraw() {
    if (upgrade_ == nullptr) return;
    if (Engine::Text* text = titleText.Get(); text != nullptr && text->text() != upgrade_->Title())
        text->SetText(upgrade_->Title());
    const float value = upgrade_->CurrentValue();
    // shownValue_ starts empty, and an empty optional differs from any number, so the first draw
    // writes the text even for 0.
    if (Engine::Text* text = valueText.Get(); text != nullptr && shownValue_ != value) {
        text->SetText(FormatValue(value));
        shownValue_ = value;
    }
    if (Engine::Image* icon = upgradeIcon.Get()) {
        const std::string& sprite = upgrade_->GetPreviewSprite(upgrade_->UpgradeLevel());
        if (icon->sprite != sprite) icon->sprite = sprite;
    }
    const CurrencyType currency = upgrade_->CurrentCurrencyType();
    if (Engine::Image* icon = currencyIcon.Get()) {
        const std::string& sprite = CurrencyController::GetCurrency(currency).Icon();
        if (icon->sprite != sprite) icon->sprite = sprite;
    }
    Engine::Button* button = upgradeButton.Get();
    Engine::Image* background = buttonImage.Get();
    if (!HasNextStage()) {
        if (Engine::Text* text = costText.Get()) text->SetText(kMaxText);
        // Forgetting the price makes the next draw that has one write it again. Otherwise a reset
        // to a stage that costs the same as the last shown price would leave "MAX" on the row.
        shownPrice_.reset();
        if (button != nullptr) button->interactable = false;
        if (background != nullptr && background->sprite != disabledButtonSprite)
            background->sprite = disabledButtonSprite;
        return;
    }
    const int price = upgrade_->NextStagePrice();
    if (Engine::Text* text = costText.Get(); text != nullptr && shownPrice_ != price) {
        text->SetText(fmt::format("{}", price));
        shownPrice_ = price;
    }
    const bool affordable = CurrencyController::GetAmount(currency) >= price;
    if (button != nullptr) button->interactable = affordable && !UpgradeApi::IsBusy();
    const std::string& sprite = affordable ? interactableButtonSprite : disabledButtonSprite;
    if (background != nullptr && background->sprite != sprite) background->sprite = sprite;
}

void UIUpgradeItem::OnBuyClicked() {
    if (upgrade_ == nullptr) return;
    PlayGameSound(&AudioClips::buttonSound);
    if (!HasNextStage()) return;
    const int price = upgrade_->NextStagePrice();
    const CurrencyType currency = upgrade_->CurrentCurrencyType();
    const IGameAccount& account = GameAccount::Installed();
    // Both local paths come before the balance check below because LocalBuy makes its own.
    if (account.NetworkManagerExists() && account.IsGuest()) return LocalBuy(false);
    if (UpgradeApi::UseLocalFallback()) return LocalBuy(true);
    if (UpgradeApi::IsBusy() || CurrencyController::GetAmount(currency) < price) return;
    // Locks the button at once; later redraws keep it locked for as long as UpgradeApi::IsBusy
    // holds.
    if (Engine::Button* button = upgradeButton.Get()) button->interactable = false;
    UpgradeApi::BuyUpgrade(this, upgradeType_, [this](bool ok, const std::optional<std::string>& message) {
        OnPurchaseAnswered(ok, message);
    });
}

void UIUpgradeItem::OnPurchaseAnswered(bool ok, const std::optional<std::string>& message) {
    // The purchase drops the answer when this row is gone.
    if (!ok) {
        // The fallback is asked about again because it may have come on since the click; the
        // purchase is then tried locally and the message is not shown. LocalBuy reads the stage,
        // price and balance afresh, as they can have changed during the wait.
        if (UpgradeApi::UseLocalFallback()) {
            LocalBuy(true);
        } else if (message.has_value() && !message->empty()) {
            SystemMessage::ShowMessage(*message, kMessageSeconds);
        }
    }
    Redraw();
}

void UIUpgradeItem::LocalBuy(bool withProgressSave) {
    if (upgrade_ == nullptr || !HasNextStage()) return;
    // Price and currency are those of the next stage, so they are read before LevelUp moves the
    // upgrade on.
    const int price = upgrade_->NextStagePrice();
    const CurrencyType currency = upgrade_->CurrentCurrencyType();
    // A price of zero or less buys nothing here. A balance equal to the price is enough: 100 held
    // for a price of 100 goes through.
    if (price <= 0 || CurrencyController::GetAmount(currency) < price) return;
    CurrencyController::Spend(currency, price);
    upgrade_->LevelUp();
    if (withProgressSave) GameAccount::Installed().SaveProgress(false, 0, false);
}

void UIUpgradeItem::OnUpgraded() {
    if (upgrade_ != nullptr && upgrade_->NextStage() != nullptr) return Redraw();
    // The last stage: the per-frame redraw keeps showing "MAX" until Refresh binds the row again.
    Unbind();
}

}  // namespace Virelo
