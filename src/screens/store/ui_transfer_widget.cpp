/*
 * Lets the player turn reward points into Money. Awake binds the controls and Init follows the
 * balance, guest and shop events, most of which lead to Refresh. A press on the section's button
 * opens the panel, typing updates the estimate and the check, and confirming sends the request to
 * TokenShopManager. The outcome arrives later as an event, which ends the processing state.
 * availablePoints_ is a copy of the balance that the typed amount is checked against.
 */
#include "screens/store/ui_transfer_widget.h"

#include <fmt/format.h>

#include <optional>

#include "account/login/guest_profile.h"
#include "account/network/network_manager.h"
#include "account/shop/token_shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "framework/helpers/int_text.h"
#include "gameplay/flow/game_events.h"
#include "screens/store/amount_panel.h"

namespace Virelo {
namespace {

int RewardPoints() {
    return CurrencyController::GetAmount(CurrencyType::RewardPoints);
}

}  // namespace

// These bindings need no Init, so the controls answer as soon as the widget is awake. The panel
// starts hidden whatever state it was authored in.
void UITransferWidget::Awake() {
    if (Engine::Button* button = transferButton.Get())
        bindings_.push_back(button->onClick.Subscribe([this] { OnTransferButton(); }));
    if (Engine::InputField* field = amountInputField.Get()) {
        bindings_.push_back(
            field->onValueChanged.Subscribe([this](const std::string&) { OnAmountChanged(); }));
        bindings_.push_back(field->onEndEdit.Subscribe([this](const std::string&) { OnAmountEndEdit(); }));
    }
    if (Engine::Button* confirm = confirmTransferButton.Get())
        bindings_.push_back(confirm->onClick.Subscribe([this] { OnConfirmTransfer(); }));
    if (Engine::Button* cancel = cancelTransferButton.Get())
        bindings_.push_back(cancel->onClick.Subscribe([this] { OnCancelTransfer(); }));
    AmountPanel::SetShown(transferPanel.Get(), false);
}

// The handlers hold this widget's pointer, so they have to be dropped before it is gone.
void UITransferWidget::OnDestroy() {
    bindings_.clear();
    subscriptions_.clear();
}

// Clearing first keeps a second Init from running each handler twice. The closing Refresh shows
// balances that were set before the subscriptions existed.
void UITransferWidget::Init() {
    subscriptions_.clear();
    subscriptions_.push_back(GameEvents::OnCashChanged().Subscribe([this](int) { Refresh(); }));
    subscriptions_.push_back(GameEvents::OnPointsChanged().Subscribe([this](int) { Refresh(); }));
    subscriptions_.push_back(GameEvents::OnGuestModeChanged().Subscribe([this](bool) { Refresh(); }));
    subscriptions_.push_back(TokenShopManager::OnTransferSuccess().Subscribe(
        [this](int points, int money) { OnTransferSucceeded(points, money); }));
    subscriptions_.push_back(TokenShopManager::OnTransferFailed().Subscribe(
        [this](const std::string& reason) { OnTransferFailed(reason); }));
    Refresh();
}

// Reads both balances itself, so the event handlers can ignore the values they are passed. With
// 250 points the button is enabled and the text offers up to 250 RP; with 0 it is disabled and
// shows kNoPointsCaption.
void UITransferWidget::Refresh() {
    availablePoints_ = RewardPoints();
    AmountPanel::SetText(currentMoneyText.Get(),
                         std::to_string(CurrencyController::GetAmount(CurrencyType::Money)));
    AmountPanel::SetText(currentRewardPointsText.Get(), std::to_string(availablePoints_));
    // A guest's button stays pressable even with no points, because pressing it asks for login.
    // The panel is closed, since a guest cannot confirm a transfer.
    if (NetworkManager::PlayerIsGuest()) {
        AmountPanel::SetInteractable(transferButton.Get(), true);
        AmountPanel::SetText(transferButtonText.Get(), kLoginCaption);
        AmountPanel::SetText(requirementsText.Get(), kGuestRequirements);
        AmountPanel::SetShown(transferPanel.Get(), false);
        return;
    }
    const bool any = availablePoints_ > 0;
    AmountPanel::SetInteractable(transferButton.Get(), any);
    AmountPanel::SetText(transferButtonText.Get(), any ? kTransferCaption : kNoPointsCaption);
    AmountPanel::SetText(requirementsText.Get(),
                         fmt::format("Transfer up to {0} RP to Money, no limit", availablePoints_));
}

void UITransferWidget::OnTransferButton() {
    if (NetworkManager::PlayerIsGuest()) {
        GuestProfile::RequestLogin(kLoginReason);
        return;
    }
    // The balance is read again at the press, so the decision does not rest on the copy from the
    // last Refresh.
    availablePoints_ = RewardPoints();
    if (availablePoints_ <= 0) {
        Engine::Debug::LogWarning("[UITransferWidget] No reward points available to transfer.");
        return;
    }
    ShowTransferPanel();
    AmountPanel::PlayButtonSound();
}

// The field is filled with the whole balance, so confirming it unchanged transfers everything. The
// message and estimate are reset before the panel is shown, so nothing from an earlier opening
// appears.
void UITransferWidget::ShowTransferPanel() {
    Engine::GameObject* panel = transferPanel.Get();
    if (panel == nullptr) return;
    availablePoints_ = RewardPoints();
    if (Engine::InputField* field = amountInputField.Get()) field->SetText(std::to_string(availablePoints_));
    AmountPanel::SetText(availableRewardPointsText.Get(), fmt::format("Available: {0} RP", availablePoints_));
    AmountPanel::ClearMessage(errorText.Get());
    UpdateEstimate();
    panel->SetActive(true);
}

// Points become Money one for one: 120 typed gives "Estimated: +120 Money". Text that does not
// parse shows a dash instead of a number.
void UITransferWidget::UpdateEstimate() {
    const Engine::InputField* field = amountInputField.Get();
    Engine::Text* estimate = estimatedMoneyText.Get();
    if (field == nullptr || estimate == nullptr) return;
    const std::optional<int> amount = IntText::Parse(field->text());
    estimate->SetText(amount ? fmt::format("Estimated: +{0} Money", *amount)
                             : std::string("Estimated: - Money"));
}

void UITransferWidget::OnAmountChanged() {
    UpdateEstimate();
    ValidateAmount();
}

// The estimate already followed each change, so only the check is repeated here.
void UITransferWidget::OnAmountEndEdit() {
    ValidateAmount();
}

// The first failing test decides the text. With 250 points available, an empty field asks for an
// amount, 0 must be positive, 300 is more than available, and 250 passes with an empty result. The
// field must exist; ValidateAmount makes sure of that before calling.
std::string UITransferWidget::AmountProblem() const {
    const std::string& text = amountInputField->text();
    if (text.empty()) return "Please enter an amount";
    const std::optional<int> amount = IntText::Parse(text);
    if (!amount) return "Invalid amount";
    if (*amount <= 0) return "Amount must be positive";
    if (*amount > availablePoints_) return "Not enough reward points available";
    return {};
}

// The check needs the field, the message text and the confirm button together; if one is missing
// it is skipped.
void UITransferWidget::ValidateAmount() {
    if (amountInputField.Get() == nullptr || errorText.Get() == nullptr ||
        confirmTransferButton.Get() == nullptr)
        return;
    AmountPanel::ShowCheck(AmountProblem(), errorText.Get(), confirmTransferButton.Get(),
                           amountInputField.Get());
}

void UITransferWidget::OnConfirmTransfer() {
    // Guest state is tested again because it can change while the panel is open.
    if (NetworkManager::PlayerIsGuest()) {
        AmountPanel::SetShown(transferPanel.Get(), false);
        GuestProfile::RequestLogin(kLoginReason);
        return;
    }
    const Engine::InputField* field = amountInputField.Get();
    const std::optional<int> amount = field != nullptr ? IntText::Parse(field->text()) : std::nullopt;
    // A missing field or text that does not parse ends the press here, before processing starts.
    if (!amount) return;
    const std::string accountId = AmountPanel::AccountIdOrWarn();
    if (accountId.empty()) {
        Engine::Debug::LogError("Cannot transfer: Account ID is null or empty");
        return;
    }
    // Processing is switched on before the request, so that an outcome raised during the call
    // switches it off afterwards and not the other way round.
    SetProcessing(true);
    TokenShopManager::RequestTransfer(accountId, *amount);
    AmountPanel::PlayButtonSound();
}

// OnConfirmTransfer turns this on, and both outcome handlers turn it off.
void UITransferWidget::SetProcessing(bool on) {
    AmountPanel::SetProcessing(on, kConfirmCaption, confirmTransferButton.Get(), cancelTransferButton.Get(),
                               amountInputField.Get());
}

// Only hides the panel; the typed amount stays in the field until ShowTransferPanel overwrites it.
void UITransferWidget::OnCancelTransfer() {
    AmountPanel::SetShown(transferPanel.Get(), false);
    AmountPanel::PlayButtonSound();
}

// The event's amounts are only logged; Refresh reads the new balances itself.
void UITransferWidget::OnTransferSucceeded(int points, int money) {
    Engine::Debug::Logf("[UITransferWidget] Transfer completed. RewardPoints: {0}, Money: {1}", points,
                        money);
    AmountPanel::SetShown(transferPanel.Get(), false);
    SetProcessing(false);
    Refresh();
}

// The panel stays open with the typed amount, so the player can read the reason and try again.
void UITransferWidget::OnTransferFailed(const std::string& reason) {
    Engine::Debug::LogError("[UITransferWidget] Transfer failed: " + reason);
    SetProcessing(false);
    AmountPanel::ShowMessage(errorText.Get(), reason);
}

}  // namespace Virelo
