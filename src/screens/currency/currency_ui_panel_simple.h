// A currency's amount and icon on a panel, following the currency's changes while subscribed. The screens
// subscribe it while shown and unsubscribe it while hidden; subscribing again replaces the handler, so a
// change never draws twice. It initialises itself when created (once the currencies are loaded; else on
// its page's Init).
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/currency/currency.h"
#include "framework/currency/currency_type.h"

namespace Virelo {

class CurrencyUIPanelSimple : public Engine::Component {
    ENGINE_COMPONENT(CurrencyUIPanelSimple, "Virelo.CurrencyUIPanelSimple")
public:
    CurrencyType currencyType = CurrencyType::Money;
    bool updateOnChange = true;
    bool useFormattedAmount = true;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> icon;
    // Its click is bound by whoever opens the store.
    Engine::Ref<Engine::Button> addButton;

    void Awake() override;

    // Once: takes the currency, sets the icon, draws the amount and subscribes.
    void Init();
    void Subscribe();
    void Unsubscribe();
    void Redraw();
    void SetCurrencyType(CurrencyType type);
    void SetAmount(int amount, bool formatted);

    bool IsInitialised() const { return initialised_; }
    bool IsSubscribed() const { return changed_.Active(); }
    Currency* GetCurrency() const { return currency_; }
    Engine::RectTransform* Rect() const { return rect_; }
    Engine::Text* Text() const { return text.Get(); }
    Engine::Image* Icon() const { return icon.Get(); }
    Engine::Button* AddButton() const { return addButton.Get(); }
    std::string TextValue() const;
    void SetTextValue(const std::string& value);
    std::string IconSprite() const;
    void SetIconSprite(const std::string& sprite);

private:
    void Draw(const Currency& currency);
    void OnAmountChanged(const Currency& currency, int difference);

    Currency* currency_ = nullptr;
    Engine::RectTransform* rect_ = nullptr;
    bool initialised_ = false;
    Engine::Subscription changed_;
};

}  // namespace Virelo
