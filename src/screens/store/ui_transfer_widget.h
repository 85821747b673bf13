// The store's transfer section: reward points moved into Money one for one. Its button opens the amount
// panel (filled with every point held); the confirm sends TokenShopManager::RequestTransfer. Only the
// shop's outcome events end the processing state: a success closes the panel, a failure leaves it open
// with the shop's text as it is.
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

namespace Virelo {

class UITransferWidget : public Engine::Component {
    ENGINE_COMPONENT(UITransferWidget, "Virelo.UITransferWidget")
public:
    static constexpr const char* kGuestRequirements = "Create an account to transfer";
    static constexpr const char* kLoginReason = "Login to unlock Transfer";
    static constexpr const char* kLoginCaption = "LOGIN TO TRANSFER";
    static constexpr const char* kTransferCaption = "TRANSFER TO MONEY";
    static constexpr const char* kNoPointsCaption = "NO REWARD POINTS";
    static constexpr const char* kConfirmCaption = "CONFIRM TRANSFER";

    Engine::Ref<Engine::Button> transferButton;
    Engine::Ref<Engine::Text> transferButtonText;
    Engine::Ref<Engine::Text> requirementsText;
    Engine::Ref<Engine::Text> currentMoneyText;
    Engine::Ref<Engine::Text> currentRewardPointsText;
    Engine::Ref<Engine::GameObject> transferPanel;
    Engine::Ref<Engine::InputField> amountInputField;
    Engine::Ref<Engine::Text> availableRewardPointsText;
    Engine::Ref<Engine::Text> estimatedMoneyText;
    Engine::Ref<Engine::Button> confirmTransferButton;
    Engine::Ref<Engine::Button> cancelTransferButton;
    Engine::Ref<Engine::Text> errorText;

    int AvailablePoints() const { return availablePoints_; }

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void Refresh();
    void OnTransferButton();
    void ShowTransferPanel();
    void UpdateEstimate();
    void OnAmountChanged();
    void OnAmountEndEdit();
    void ValidateAmount();
    void OnConfirmTransfer();
    void SetProcessing(bool on);
    void OnCancelTransfer();
    void OnTransferSucceeded(int points, int money);
    void OnTransferFailed(const std::string& reason);

private:
    // Why the field's amount cannot be moved; empty when it can.
    std::string AmountProblem() const;

    int availablePoints_ = 0;
    std::vector<Engine::Subscription> bindings_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Virelo
