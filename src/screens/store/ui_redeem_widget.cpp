/*
 * Trades reward points for tokens through a panel. The redeem button opens it, each edit updates
 * the estimate and the check, and confirming sends the request to TokenShopManager, whose success,
 * failure or pending event ends the processing state. Control handlers are connected once in Awake
 * and kept in bindings_; game and shop events are connected in Init and kept in subscriptions_, so
 * balances and outcomes are heard only after Init has run. availableCash_ is a snapshot of the
 * points that the amount check compares against.
 */
#include "screens/store/ui_redeem_widget.h"

#include <fmt/format.h>

#include <optional>

#include "account/login/guest_profile.h"
#include "account/network/network_manager.h"
#include "account/shop/token_shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/image.h"
#include "framework/currency/currency_controller.h"
#include "framework/helpers/int_text.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"
#include "gameplay/flow/game_events.h"
#include "screens/store/amount_panel.h"

namespace Virelo {
namespace {

constexpr Engine::Color kFlashColour{0.0f, 1.0f, 0.0f, 1.0f};

// The "cash" in the panel's texts and checks is this currency. Money is displayed by RefreshUI but
// takes no part in deciding what can be redeemed.
int RewardPoints() {
    return CurrencyController::GetAmount(CurrencyType::RewardPoints);
}

}  // namespace

void UIRedeemWidget::Awake() {
    Engine::Debug::Log("🎯 UIRedeemWidget created");
    if (redeemButton.Get() == nullptr) {
        Engine::Debug::LogError(
            "❌ redeemButton reference is missing! Looking for a button among the children");
        // Has to happen before BindControls, which subscribes to whatever button the reference
        // holds at that moment.
        redeemButton = gameObject()->GetComponentInChildren<Engine::Button>(true);
        if (redeemButton.Get() != nullptr) Engine::Debug::Log("✅ Found redeem button automatically");
    } else {
        Engine::Debug::Log("✅ Redeem button reference is set");
    }
    BindControls();
    AmountPanel::SetShown(redeemPanel.Get(), false);
}

// Appends to bindings_ without clearing it, so a second call would run each handler twice per
// event. Awake is the one caller.
void UIRedeemWidget::BindControls() {
    if (Engine::Button* button = redeemButton.Get()) {
        Engine::Debug::Log("🎯 Adding click listener to redeem button");
        bindings_.push_back(button->onClick.Subscribe([this] { OnRedeemButton(); }));
        Engine::Debug::Log("✅ Click listener added");
    } else {
        Engine::Debug::LogError("❌ Cannot add listener - redeemButton is still null!");
    }
    if (Engine::InputField* field = amountInputField.Get()) {
        // The handlers ignore the text passed to them and read the field again, so the estimate
        // and the check work from the same source whichever event called them.
        bindings_.push_back(
            field->onValueChanged.Subscribe([this](const std::string&) { OnAmountChanged(); }));
        bindings_.push_back(field->onEndEdit.Subscribe([this](const std::string&) { OnAmountEndEdit(); }));
    }
    if (Engine::Button* confirm = confirmRedeemButton.Get())
        bindings_.push_back(confirm->onClick.Subscribe([this] { OnConfirmRedeem(); }));
    if (Engine::Button* cancel = cancelRedeemButton.Get())
        bindings_.push_back(cancel->onClick.Subscribe([this] { OnCancelRedeem(); }));
}

void UIRedeemWidget::Start() {
    const Engine::Button* button = redeemButton.Get();
    Engine::Debug::Logf(
        "🔍 Redeem button: {0}, interactable: {1}, active: {2}", button ? "set" : "missing",
        AmountPanel::FlagText(button != nullptr && button->interactable),
        AmountPanel::FlagText(button != nullptr && button->gameObject()->activeInHierarchy()));
    const Engine::GameObject* panel = redeemPanel.Get();
    Engine::Debug::Logf("🔍 Redeem panel: {0}, active: {1}", panel ? "set" : "missing",
                        AmountPanel::FlagText(panel != nullptr && panel->activeSelf()));
}

void UIRedeemWidget::OnDestroy() {
    TweenExtensions::KillIfActive(flashTween_);
    // The handlers in both lists capture this object, so none of them may stay connected once it
    // is gone.
    bindings_.clear();
    subscriptions_.clear();
}

void UIRedeemWidget::Init() {
    Engine::Debug::Log("🎯 UIRedeemWidget Init() called");
    // Makes Init repeatable: a second call replaces the subscriptions, where adding to them would
    // handle one redeem outcome twice.
    subscriptions_.clear();
    subscriptions_.push_back(GameEvents::OnCashChanged().Subscribe([this](int) { RefreshUI(); }));
    subscriptions_.push_back(GameEvents::OnPointsChanged().Subscribe([this](int) { RefreshUI(); }));
    subscriptions_.push_back(
        TokenShopManager::OnRedeemSuccess().Subscribe([this](int tokens) { OnRedeemSucceeded(tokens); }));
    subscriptions_.push_back(TokenShopManager::OnRedeemFailed().Subscribe(
        [this](const std::string& reason) { OnRedeemFailed(reason); }));
    subscriptions_.push_back(
        TokenShopManager::OnRedeemPending().Subscribe([this](int points) { OnRedeemPending(points); }));
    subscriptions_.push_back(GameEvents::OnGuestModeChanged().Subscribe([this](bool) {
        CheckAvailability();
        RefreshUI();
    }));
    // The order matters here and in the guest handler above: both methods write the redeem
    // button's interactable flag, and RefreshUI has the last word.
    CheckAvailability();
    RefreshUI();
}

void UIRedeemWidget::CheckAvailability() {
    Engine::Debug::Log("🎯 CheckAvailability() called");
    // A guest sees no lock, and the button stays on because a tap on it leads to the login
    // request. The redeem panel is closed in case it was open when guest mode began. The limit and
    // minimum texts further down are not written for a guest.
    if (NetworkManager::PlayerIsGuest()) {
        AmountPanel::SetShown(lockedPanel.Get(), false);
        AmountPanel::SetText(requirementsText.Get(), kGuestRequirements);
        AmountPanel::SetInteractable(redeemButton.Get(), true);
        AmountPanel::SetShown(redeemPanel.Get(), false);
        return;
    }
    const bool unlocked = TokenShopManager::IsRedeemUnlocked();
    Engine::Debug::Logf("🔍 Can Redeem: {0}", AmountPanel::FlagText(unlocked));
    if (Engine::GameObject* locked = lockedPanel.Get()) {
        locked->SetActive(!unlocked);
        Engine::Debug::Logf("🔍 Locked Panel Active: {0}", AmountPanel::FlagText(locked->activeSelf()));
    }
    if (const Engine::GameObject* active = activePanel.Get())
        Engine::Debug::Logf("🔍 Active Panel Active: {0}", AmountPanel::FlagText(active->activeSelf()));
    // One text serves two places: the requirements line gets it in either state, the locked
    // panel's own text only while redeeming is locked.
    const std::string limitText = TokenShopManager::RedeemLimitText();
    if (!unlocked) AmountPanel::SetText(lockedText.Get(), limitText);
    AmountPanel::SetText(requirementsText.Get(), limitText);
    if (Engine::Button* button = redeemButton.Get()) {
        button->interactable = unlocked;
        Engine::Debug::Logf("🔍 Button Interactable After Check: {0}",
                            AmountPanel::FlagText(button->interactable));
    }
    AmountPanel::SetText(minAmountText.Get(),
                         fmt::format("Min: {0} cash", TokenShopManager::MinRedeemAmount()));
}

void UIRedeemWidget::RefreshUI() {
    Engine::Debug::Log("🎯 RefreshUI() called");
    // Also moves the upper limit in AmountProblem. A message already on an open panel is not
    // checked again here; the new limit shows at the next edit.
    availableCash_ = RewardPoints();
    const int money = CurrencyController::GetAmount(CurrencyType::Money);
    const NetworkManager* manager = NetworkManager::Instance();
    // The balance counts as 0 while nobody is logged in, even if the manager exists.
    tokenBalance_ = manager != nullptr && manager->IsLoggedIn() ? manager->Points() : 0;
    Engine::Debug::Logf("💰 Current Cash (Money): {0}", money);
    Engine::Debug::Logf("💰 Current Reward Points: {0}", availableCash_);
    Engine::Debug::Logf("💰 Current MIRT: {0}", tokenBalance_);
    AmountPanel::SetText(currentCashText.Get(), std::to_string(money));
    AmountPanel::SetText(currentRewardPointsText.Get(), std::to_string(availableCash_));
    AmountPanel::SetText(currentMirtText.Get(), fmt::format("{0} MIRT", tokenBalance_));
    // Returns before the points are compared, so a guest with too few points still has a button
    // that can be tapped.
    if (NetworkManager::PlayerIsGuest()) {
        AmountPanel::SetInteractable(redeemButton.Get(), true);
        AmountPanel::SetText(redeemButtonText.Get(), kLoginCaption);
        return;
    }
    // Decided on the points alone, over what CheckAvailability set: a locked account hears why from the
    // request.
    const bool enough = availableCash_ >= TokenShopManager::MinRedeemAmount();
    if (Engine::Button* button = redeemButton.Get()) {
        button->interactable = enough;
        Engine::Debug::Logf("🔍 Button Final Interactable: {0}, Has Enough Cash: {1}",
                            AmountPanel::FlagText(button->interactable), AmountPanel::FlagText(enough));
    }
    // Reaching the minimum exactly is enough: with a minimum of 100, 100 points give the redeem
    // caption and 99 the insufficient one.
    const char* caption = enough ? kRedeemCaption : kInsufficientCaption;
    AmountPanel::SetText(redeemButtonText.Get(), caption);
    Engine::Debug::Log(std::string("🔍 Button Text: ") + caption);
}

void UIRedeemWidget::OnRedeemButton() {
    Engine::Debug::Log("🎯🎯🎯 REDEEM BUTTON CLICKED! 🎯🎯🎯");
    if (NetworkManager::PlayerIsGuest()) {
        GuestProfile::RequestLogin(kLoginReason);
        return;
    }
    FlashButton();
    // Read from the currency and not from availableCash_, so a change since the last refresh
    // counts.
    const int points = RewardPoints();
    const int minimum = TokenShopManager::MinRedeemAmount();
    Engine::Debug::Logf("💰 Cash check: {0} >= {1}", points, minimum);
    if (points < minimum) {
        Engine::Debug::LogWarningf("❌ Insufficient Cash: You need at least {0} cash to redeem.", minimum);
        return;
    }
    ShowRedeemPanel();
    AmountPanel::PlayButtonSound();
}

void UIRedeemWidget::FlashButton() {
    Engine::Button* button = redeemButton.Get();
    Engine::Image* image = button != nullptr ? button->GetComponent<Engine::Image>() : nullptr;
    if (image == nullptr) return;
    image->color = kFlashColour;
    // On a quick second tap the first delayed call would otherwise turn the image white before the
    // second flash has had its full time.
    TweenExtensions::KillIfActive(flashTween_);
    // The callback runs later, when the image may no longer exist, so it holds a Ref and tests it;
    // a raw pointer could not be tested for that.
    const Engine::Ref<Engine::Image> flashed(image);
    flashTween_ = Tween::DelayedCall(
        kFlashSeconds,
        [flashed] {
            if (Engine::Image* target = flashed.Get()) target->color = Engine::Color::White;
        },
        false, UpdateMethod::Update, this);
}

void UIRedeemWidget::ShowRedeemPanel() {
    Engine::Debug::Log("🎯 ShowRedeemPanel() called");
    Engine::GameObject* panel = redeemPanel.Get();
    if (panel == nullptr) {
        Engine::Debug::LogError("❌ REDEEM PANEL REFERENCE IS NULL!");
        return;
    }
    // Taken before the field is filled: if SetText raises the change event, ValidateAmount already
    // compares with the current points.
    availableCash_ = RewardPoints();
    Engine::Debug::Logf("💰 Setting up redeem panel with cash: {0}", availableCash_);
    if (Engine::InputField* field = amountInputField.Get()) {
        field->SetText(std::to_string(TokenShopManager::MinRedeemAmount()));
        Engine::Debug::Log("🔍 Input field set to: " + field->text());
    } else {
        Engine::Debug::LogError("❌ AMOUNT INPUT FIELD IS NULL!");
    }
    AmountPanel::SetText(availableCashText.Get(), fmt::format("Available: {0} cash", availableCash_));
    // Comes after the field is filled, so a message from the last attempt or from the filling
    // itself is gone when the panel appears. It resets the error text only, not the field's tint
    // or the confirm button.
    AmountPanel::ClearMessage(errorText.Get());
    // Called directly because filling in the text that is already there may raise no change event.
    // The panel is shown last, with its texts in place.
    UpdateEstimate();
    panel->SetActive(true);
    Engine::Debug::Log("✅ Redeem panel should now be visible!");
}

void UIRedeemWidget::UpdateEstimate() {
    const Engine::InputField* field = amountInputField.Get();
    Engine::Text* estimate = estimatedMirtText.Get();
    if (field == nullptr || estimate == nullptr) return;
    // Whatever parses gets an estimate, even an amount below the minimum or above the points;
    // refusing those is left to ValidateAmount. Text that does not parse shows a dash.
    const std::optional<int> amount = IntText::Parse(field->text());
    estimate->SetText(amount ? fmt::format("Estimated: +{0} MIRT", TokenShopManager::EstimateTokens(*amount))
                             : std::string("Estimated: - MIRT"));
}

void UIRedeemWidget::OnAmountChanged() {
    UpdateEstimate();
    ValidateAmount();
}

void UIRedeemWidget::OnAmountEndEdit() {
    // The estimate already follows every change, so the end of an edit repeats only the check.
    ValidateAmount();
}

// Returns the first problem found, or an empty string for a valid amount. It reads the field
// without a null test, so the caller has to make sure there is one, as ValidateAmount does. With a
// minimum of 100 and 250 points available, 99 fails the minimum, 251 fails the last test, and 100
// and 250 both pass.
std::string UIRedeemWidget::AmountProblem() const {
    const std::string& text = amountInputField->text();
    if (text.empty()) return "Please enter an amount";
    const std::optional<int> amount = IntText::Parse(text);
    if (!amount) return "Invalid amount";
    // The maximum is the request's to refuse.
    if (*amount < TokenShopManager::MinRedeemAmount())
        return fmt::format("Minimum amount is {0} cash", TokenShopManager::MinRedeemAmount());
    if (*amount > availableCash_) return "Not enough cash available";
    return {};
}

void UIRedeemWidget::ValidateAmount() {
    // All three parts are required: with one missing the whole check is skipped, and the confirm
    // button keeps the state it had.
    if (amountInputField.Get() == nullptr || errorText.Get() == nullptr ||
        confirmRedeemButton.Get() == nullptr)
        return;
    AmountPanel::ShowCheck(AmountProblem(), errorText.Get(), confirmRedeemButton.Get(),
                           amountInputField.Get());
}

void UIRedeemWidget::OnConfirmRedeem() {
    Engine::Debug::Log("🎯 Confirm Redeem clicked");
    // Asked again because guest mode can begin after the panel was opened. The panel is closed
    // first, so it is not left open behind the login request.
    if (NetworkManager::PlayerIsGuest()) {
        AmountPanel::SetShown(redeemPanel.Get(), false);
        GuestProfile::RequestLogin(kLoginReason);
        return;
    }
    const Engine::InputField* field = amountInputField.Get();
    const std::optional<int> amount = field != nullptr ? IntText::Parse(field->text()) : std::nullopt;
    // A missing field or text that is not a number ends here without a message, before any input
    // is switched off.
    if (!amount) return;
    const std::string accountId = AmountPanel::AccountIdOrWarn();
    if (accountId.empty()) {
        Engine::Debug::LogError("Cannot redeem: Account ID is null or empty");
        return;
    }
    Engine::Debug::Logf("Starting redeem process: {0} cash for MIRT", *amount);
    // Switched on before the request. An outcome reported inside RequestRedeem switches it off
    // again; in the other order the panel would stay locked after the request had ended.
    SetProcessing(true);
    TokenShopManager::RequestRedeem(accountId, *amount);
    AmountPanel::PlayButtonSound();
}

void UIRedeemWidget::SetProcessing(bool on) {
    AmountPanel::SetProcessing(on, kConfirmCaption, confirmRedeemButton.Get(), cancelRedeemButton.Get(),
                               amountInputField.Get());
}

// Only closes the panel. SetProcessing keeps the cancel button off while a request runs, so a tap
// here does not meet one in progress.
void UIRedeemWidget::OnCancelRedeem() {
    Engine::Debug::Log("🎯 Cancel Redeem clicked");
    AmountPanel::SetShown(redeemPanel.Get(), false);
    AmountPanel::PlayButtonSound();
}

void UIRedeemWidget::OnRedeemSucceeded(int tokens) {
    Engine::Debug::Logf("✅✅✅ REDEEM COMPLETED! Received {0} MIRT ✅✅✅", tokens);
    AmountPanel::SetShown(redeemPanel.Get(), false);
    // Needed although the panel is already hidden: ShowRedeemPanel does not touch the inputs, so
    // the next opening would show them switched off under the processing caption.
    SetProcessing(false);
    RefreshUI();
    Engine::Debug::Logf("✅ Successfully redeemed for {0} MIRT!", tokens);
}

void UIRedeemWidget::OnRedeemFailed(const std::string& reason) {
    Engine::Debug::LogError("❌❌❌ REDEEM FAILED: " + reason + " ❌❌❌");
    // The panel stays open with the amount still in the field, so the player can try again. The
    // inputs come back first, then the reason is shown; an empty reason is replaced by the general
    // text.
    SetProcessing(false);
    AmountPanel::ShowMessage(errorText.Get(),
                             reason.empty() ? std::string(kFailedLater) : kFailedPrefix + reason);
}

// The request was taken but the tokens are still to come, so `points` is the amount submitted and
// not a token count. The notice uses the error text, and the panel stays open with its inputs on.
// The next edit replaces the notice with the result of the check.
void UIRedeemWidget::OnRedeemPending(int points) {
    SetProcessing(false);
    RefreshUI();
    AmountPanel::ShowMessage(
        errorText.Get(),
        fmt::format("Redeem of {0} RP submitted. Your MIRT will arrive after a quick review.", points));
}

}  // namespace Virelo
