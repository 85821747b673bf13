/*
 * Pairs a currency type with an amount and forwards balance checks and changes to
 * CurrencyController, so a price holds no balance of its own.
 */
#include "framework/currency/currency_amount.h"

#include <fmt/format.h>

#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_helper.h"

namespace Virelo {

Currency& CurrencyAmount::Currency() const {
    return CurrencyController::GetCurrency(currencyType);
}

std::string CurrencyAmount::AmountFormatted() const {
    return CurrencyHelper::FormatAmount(amount);
}

bool CurrencyAmount::CanAfford() const {
    return CurrencyController::HasAmount(currencyType, amount);
}

// Takes the amount even when the balance is too small, so callers test CanAfford first.
void CurrencyAmount::Spend() const {
    CurrencyController::Spend(currencyType, amount);
}

void CurrencyAmount::Add() const {
    CurrencyController::Add(currencyType, amount);
}

// Writes the plain number, without the CurrencyHelper formatting that AmountFormatted uses.
std::string CurrencyAmount::ToString() const {
    return fmt::format("<sprite name={0}>{1}", CurrencyTypeName(currencyType), amount);
}

CurrencyAmount CurrencyAmount::FromContent(const Engine::ContentReader& record) {
    return {ReadCurrencyType(record.Child("currencyType")), record.Get<int>("amount")};
}

}  // namespace Virelo
