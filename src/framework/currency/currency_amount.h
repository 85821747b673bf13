// A price or a grant: an amount of one currency, with shortcuts to the controller.
#pragma once

#include <string>

#include "engine/content/content_reader.h"
#include "framework/currency/currency_type.h"

namespace Virelo {

class Currency;

class CurrencyAmount {
public:
    CurrencyType currencyType = CurrencyType::Money;
    int amount = 0;

    CurrencyAmount() = default;
    CurrencyAmount(CurrencyType type, int amount) : currencyType(type), amount(amount) {}

    Virelo::Currency& Currency() const;
    std::string AmountFormatted() const;
    bool CanAfford() const;
    void Spend() const;
    void Add() const;
    // "<sprite name=Money>250": the currency's sprite tag and the amount, for rich text.
    std::string ToString() const;

    static CurrencyAmount FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
