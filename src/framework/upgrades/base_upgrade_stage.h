// What every upgrade stage has: its price, the currency of the purchase after it (a stage's currency pays
// for the next stage, not for itself), and its preview picture.
#pragma once

#include <string>

#include "engine/content/content_reader.h"
#include "framework/currency/currency_type.h"

namespace Virelo::Upgrades {

class BaseUpgradeStage {
public:
    int price = 0;
    CurrencyType currencyType = CurrencyType::Money;
    std::string previewSprite;  // a sprite name

    int Price() const { return price; }
    CurrencyType GetCurrencyType() const { return currencyType; }
    const std::string& PreviewSprite() const { return previewSprite; }

    // Reads price, currencyType and previewSprite from a stage record; a kind's own stage fields are
    // read beside them by the kind.
    void ReadCommon(const Engine::ContentReader& record);
};

}  // namespace Virelo::Upgrades
