// A button that pays a price in a currency. It greys out (its text and icon at alpha 0.6, the disabled
// colour or sprite) while the balance is below the price and follows the balance while enabled. A click
// plays the haptic and the button sound, and only an affordable one spends the price and calls back.
// Init may be called again (a new price): the click stays bound once, so one click spends once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/currency/currency.h"
#include "framework/currency/currency_type.h"

namespace Virelo {

class UICurrencyButton : public Engine::Component {
    ENGINE_COMPONENT(UICurrencyButton, "Virelo.UICurrencyButton")
public:
    enum class DisableMode { Sprite = 0, Color = 1 };
    static constexpr float kDisabledAlpha = 0.6f;

    CurrencyType currencyType = CurrencyType::Money;
    DisableMode disableMode = DisableMode::Sprite;
    std::string activeButtonSprite;
    std::string disabledButtonSprite;
    Engine::Color activeButtonColor = Engine::Color::White;
    Engine::Color disabledButtonColor = Engine::Color::White;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;
    Engine::Ref<Engine::Text> buttonText;
    Engine::Ref<Engine::Image> currencyImage;
    Engine::Ref<Engine::CanvasGroup> textAndIconCanvasGroup;

    void Init(int price, CurrencyType type);
    void Init(int price);
    void AddPurchaseCallback(SimpleCallback callback);

    void OnEnable() override;
    void OnDisable() override;

    void Subscribe();
    void Unsubscribe();
    void Redraw();
    void OnClick();
    bool IsColorMode() const { return disableMode == DisableMode::Color; }

    int Price() const { return price_; }
    bool IsSubscribed() const { return subscribed_; }

private:
    int price_ = 0;
    Currency* currency_ = nullptr;
    bool subscribed_ = false;
    std::vector<SimpleCallback> purchaseCallbacks_;
    Engine::Subscription changed_;
    Engine::Subscription click_;
};

}  // namespace Virelo
