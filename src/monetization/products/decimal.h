// A price as an exact decimal: an integer count of units and the number of decimal places it was given with.
// The scale is part of the value as the stores report it, so 0 with two places prints as "0.00".
#pragma once

#include <cstdint>
#include <string>

namespace Virelo {

struct Decimal {
    int64_t units = 0;  // the value times 10^scale
    int scale = 0;      // 0 to 18 decimal places

    // The value with all of its places: "0.00", "-12.5".
    std::string ToString() const;
    // At most `places` places, trailing zeros dropped ("0.##" for 2): "0", "12.5".
    std::string ToTrimmedString(int places) const;

    // Equal values with any scale (1.0 == 1.00).
    bool operator==(const Decimal& other) const;
};

}  // namespace Virelo
