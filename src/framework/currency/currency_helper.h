// Short display texts of currency amounts: below 1000 the plain number, above it the number of thousands,
// millions or billions with at most two decimals and a suffix (1500 shows as "1.5K", 1234567 as "1.23M").
// The decimal separator is always '.', whatever the process locale.
#pragma once

#include <string>
#include <string_view>

namespace Virelo {

class CurrencyHelper {
public:
    static std::string FormatAmount(int amount);
    // "", "K", "M", "B", "T", "Qa" for 0 to 5 divisions by 1000; "" outside.
    static std::string_view GetSuffix(int steps);
};

}  // namespace Virelo
