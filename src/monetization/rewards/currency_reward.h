// Currencies handed out by an offer. Init draws each entry's icon and amount on the offer; Apply adds the
// currencies at once, or, with a currency cloud, when the cloud's icons have reached their target (a cloud
// always calls back, so the grant is never lost).
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_type.h"
#include "monetization/rewards/reward.h"

namespace Virelo {

class CurrencyReward : public Reward {
    ENGINE_COMPONENT(CurrencyReward, "Virelo.CurrencyReward")
public:
    struct CurrencyData {
        CurrencyType currencyType = CurrencyType::Money;
        int amount = 0;
        Engine::Ref<Engine::Image> currencyImage;  // optional
        Engine::Ref<Engine::Text> amountText;      // optional
        // "{0}" stands for the amount; an empty form shows the bare number.
        std::string textFormating = "x{0}";
        bool formatTheNumber = false;

        CurrencyType CurrencyTypeOf() const { return currencyType; }
        int Amount() const { return amount; }
        Engine::Image* CurrencyImage() const { return currencyImage.Get(); }
        Engine::Text* AmountText() const { return amountText.Get(); }
        const std::string& TextFormating() const { return textFormating; }
        bool FormatTheNumber() const { return formatTheNumber; }
        // The amount as the offer shows it.
        std::string AmountCaption() const;
    };

    std::vector<CurrencyData> currencies;
    bool spawnCurrencyCloud = false;
    CurrencyType currencyCloudType = CurrencyType::Money;
    int cloudElementsAmount = 10;
    Engine::Ref<Engine::RectTransform> currencyCloudSpawnPoint;
    Engine::Ref<Engine::RectTransform> currencyCloudTargetPoint;

    void Init() override;
    void Apply() override;

private:
    void AddCurrencies() const;
};

}  // namespace Virelo
