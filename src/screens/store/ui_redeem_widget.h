// The store's redeem section: reward points ("cash" in its texts, except currentCashText, which shows
// Money) redeemed for tokens. The section shows the balances and whether redeem is unlocked; its button
// opens the amount panel, whose confirm sends TokenShopManager::RequestRedeem. Only the shop's outcome
// events end the processing state: a success closes the panel, a failure or a pending review leaves it
// open with a message.
//
// The estimate is what the shop pays at its rate (TokenShopManager::EstimateTokens), not one token per
// point. RefreshUI decides the button last: with 1000 points or more it can be pressed even while redeem
// is locked, and the request then answers with the locked text.
//
// The page calls Init once; every subscription it adds goes with the widget. Button and field bindings are
// made when the widget is created.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class UIRedeemWidget : public Engine::Component {
    ENGINE_COMPONENT(UIRedeemWidget, "Virelo.UIRedeemWidget")
public:
    static constexpr const char* kGuestRequirements = "Create an account to redeem";
    static constexpr const char* kLoginReason = "Login to unlock Redeem";
    static constexpr const char* kLoginCaption = "LOGIN TO REDEEM";
    static constexpr const char* kInsufficientCaption = "INSUFFICIENT CASH";
    static constexpr const char* kRedeemCaption = "REDEEM CASH";
    static constexpr const char* kConfirmCaption = "CONFIRM REDEEM";
    static constexpr const char* kFailedLater = "Redeem failed. Please try again later.";
    static constexpr const char* kFailedPrefix = "Redeem failed: ";
    static constexpr float kFlashSeconds = 0.3f;

    Engine::Ref<Engine::Button> redeemButton;
    Engine::Ref<Engine::Text> redeemButtonText;
    Engine::Ref<Engine::Text> requirementsText;
    Engine::Ref<Engine::GameObject> lockedPanel;
    Engine::Ref<Engine::Text> lockedText;
    Engine::Ref<Engine::GameObject> activePanel;  // only logged
    Engine::Ref<Engine::Text> currentCashText;    // Money
    Engine::Ref<Engine::Text> currentRewardPointsText;
    Engine::Ref<Engine::Text> currentMirtText;
    Engine::Ref<Engine::Text> minAmountText;
    Engine::Ref<Engine::GameObject> redeemPanel;
    Engine::Ref<Engine::InputField> amountInputField;
    Engine::Ref<Engine::Text> availableCashText;
    Engine::Ref<Engine::Text> estimatedMirtText;
    Engine::Ref<Engine::Button> confirmRedeemButton;
    Engine::Ref<Engine::Button> cancelRedeemButton;
    Engine::Ref<Engine::Text> errorText;

    int AvailableCash() const { return availableCash_; }
    int TokenBalance() const { return tokenBalance_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void CheckAvailability();
    void RefreshUI();
    void OnRedeemButton();
    void ShowRedeemPanel();
    void UpdateEstimate();
    void OnAmountChanged();
    void OnAmountEndEdit();
    void ValidateAmount();
    void OnConfirmRedeem();
    void SetProcessing(bool on);
    void OnCancelRedeem();
    void OnRedeemSucceeded(int tokens);
    void OnRedeemFailed(const std::string& reason);
    void OnRedeemPending(int points);

private:
    void BindControls();
    void FlashButton();
    // Why the field's amount cannot be redeemed; empty when it can.
    std::string AmountProblem() const;

    int availableCash_ = 0;
    int tokenBalance_ = 0;
    TweenCaseHandle flashTween_;
    // The controls' bindings, made when the widget is created.
    std::vector<Engine::Subscription> bindings_;
    // The events Init follows; a second Init replaces them.
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Virelo
