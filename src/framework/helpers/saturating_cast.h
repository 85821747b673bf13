// Float-to-integer conversion without undefined behaviour: truncates toward zero, gives 0 for NaN, and
// clamps values beyond the target's range (infinities included) to its smallest or largest value. The
// range pairs (`value_pairs`) convert authored and computed floats back to ints and bytes with it.
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace Virelo {

template <typename Int>
requires std::is_integral_v<Int> Int SaturatingTruncate(double value) {
    if (std::isnan(value)) return 0;
    constexpr auto lowest = std::numeric_limits<Int>::min();
    constexpr auto highest = std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(lowest)) return lowest;
    if (value >= static_cast<double>(highest)) return highest;
    return static_cast<Int>(value);
}

}  // namespace Virelo
