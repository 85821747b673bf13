// A text that shows one currency's amount and follows its changes while enabled.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_type.h"

namespace Virelo {

class CurrencyAmountText : public Engine::Component {
    ENGINE_COMPONENT(CurrencyAmountText, "Virelo.CurrencyAmountText")
public:
    CurrencyType currencyType = CurrencyType::Money;

    void Redraw();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> text_;
    Engine::Subscription changed_;
};

}  // namespace Virelo
