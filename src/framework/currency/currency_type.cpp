/*
 * Converts between currency values and their names; reading a name compares it with the switch's
 * results, so a new currency needs both a case there and a place in EnumValues.
 */
#include "framework/currency/currency_type.h"

#include <string>

namespace Virelo {

std::string_view CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Money:
            return "Money";
        case CurrencyType::RewardPoints:
            return "RewardPoints";
    }
    return "";
}

// The match is exact, case included: "money" gives nullopt.
std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name) {
    for (const CurrencyType type : EnumValues<CurrencyType>::values) {
        if (CurrencyTypeName(type) == name) return type;
    }
    return std::nullopt;
}

CurrencyType ReadCurrencyType(const Engine::ContentReader& node) {
    const std::optional<CurrencyType> type = CurrencyTypeFromName(node.Get<std::string>());
    if (!type) node.Fail("must be \"Money\" or \"RewardPoints\"");
    return *type;
}

}  // namespace Virelo
