// The authored currencies, one entry per CurrencyType, in assets/currencies.json:
//   {"currencies": [{"currencyType": "Money", "defaultAmount": 0, "icon": "icon_coin",
//                    "data": {...}, "floatingCloud": {...}}, ...]}
// Reading it checks that every CurrencyType has an entry, since every currency operation looks its type
// up; a second entry of a type is allowed here and reported when the controller starts.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"
#include "framework/currency/currency.h"

namespace Virelo {

class CurrencyDatabase {
public:
    std::vector<Currency> currencies;

    // Throws a ContentError naming the file and path of a bad record or of the list lacking a type.
    static std::shared_ptr<CurrencyDatabase> FromContent(const Engine::ContentReader& document);
    static std::shared_ptr<CurrencyDatabase> Load(std::string_view relativePath = "currencies.json");
};

}  // namespace Virelo
