// A column of pooled currency panels: static panels always shown, and one panel per currency that has an
// amount (or always displays). A panel whose amount drops to 0 hides after 5 s unless the amount changes
// first. Nothing in the game sets it up yet; it is kept ready for a screen that lists currencies.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/rect_transform.h"
#include "framework/currency/currency.h"
#include "framework/pool/pool.h"
#include "screens/currency/currency_ui.h"

namespace Virelo {

class CurrencyUIController : public Engine::Component {
    ENGINE_COMPONENT(CurrencyUIController, "Virelo.CurrencyUIController")
public:
    static constexpr float kHideDelay = 5.0f;

    struct StaticCurrencyUI {
        CurrencyType currencyType = CurrencyType::Money;
        Engine::Ref<CurrencyUI> currencyPanel;
    };

    std::vector<StaticCurrencyUI> staticPanels;
    std::string panelObject;  // the template of a CurrencyUI panel
    Engine::Ref<Engine::RectTransform> parentTrasnform;

    void Init(const std::vector<Currency*>& currencies);
    // The type's panel, made when needed; null for a hidden type.
    CurrencyUI* ShowPanel(CurrencyType type);
    void HidePanel(CurrencyType type);
    bool HasPanel(CurrencyType type) const;
    void ShowPanelsWithAmount();

    void OnDestroy() override;

private:
    CurrencyUI* MakePanel(Currency& currency);
    void OnCurrencyChanged(const Currency& currency, int difference);

    std::unique_ptr<Pool> pool_;
    std::map<CurrencyType, CurrencyUI*> shown_;
    std::vector<CurrencyType> hidden_;
    std::vector<Engine::Subscription> changed_;
};

}  // namespace Virelo
