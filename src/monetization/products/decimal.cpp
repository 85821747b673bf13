/*
 * Prints and compares decimals through their integer units, without floating point. The scale is
 * clamped first, and digits are padded before the point is inserted.
 */
#include "monetization/products/decimal.h"

#include <algorithm>
#include <cstdlib>

namespace Virelo {
namespace {

// 10^18 is the largest power of ten that fits in int64_t.
constexpr int kMaxScale = 18;

int ClampedScale(int scale) {
    return std::clamp(scale, 0, kMaxScale);
}

// |units| as digits with at least scale + 1 of them, so an integer part is always present.
std::string Digits(int64_t units, int scale) {
    // Negated as unsigned, because negating the smallest int64_t directly would overflow.
    const uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    std::string digits = std::to_string(magnitude);
    // 5 units at scale 2 become "005", which then prints as "0.05".
    if (static_cast<int>(digits.size()) <= scale)
        digits.insert(0, static_cast<size_t>(scale + 1) - digits.size(), '0');
    return digits;
}

}  // namespace

std::string Decimal::ToString() const {
    const int places = ClampedScale(scale);
    std::string digits = Digits(units, places);
    if (places > 0) digits.insert(digits.size() - static_cast<size_t>(places), 1, '.');
    return units < 0 ? "-" + digits : digits;
}

std::string Decimal::ToTrimmedString(int places) const {
    const int have = ClampedScale(scale);
    const int keep = std::min(have, std::max(places, 0));
    int64_t rounded = units;
    // Halves round away from zero, as the stores' format strings do.
    for (int dropped = have; dropped > keep; --dropped) {
        const int64_t last = rounded % 10;
        rounded /= 10;
        // Just the first digit beyond the kept places decides: 1.2499 at one place gives 1.2,
        // while 1.005 at two gives 1.01.
        if (dropped == keep + 1 && std::llabs(last) >= 5) rounded += units < 0 ? -1 : 1;
    }
    std::string digits = Digits(rounded, keep);
    if (keep > 0) {
        digits.insert(digits.size() - static_cast<size_t>(keep), 1, '.');
        // Stops at the point at the latest, so "10.00" ends as "10", not "1".
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    // The sign follows the rounded value: -0.004 at two places gives "0", not "-0".
    return rounded < 0 ? "-" + digits : digits;
}

bool Decimal::operator==(const Decimal& other) const {
    Decimal a = *this;
    Decimal b = other;
    a.scale = ClampedScale(a.scale);
    b.scale = ClampedScale(b.scale);
    // The coarser value is rescaled: 10 at scale 1 becomes 100 at scale 2. The bound keeps the
    // multiplication from overflowing.
    while (a.scale < b.scale && std::llabs(a.units) < INT64_MAX / 10) {
        a.units *= 10;
        ++a.scale;
    }
    while (b.scale < a.scale && std::llabs(b.units) < INT64_MAX / 10) {
        b.units *= 10;
        ++b.scale;
    }
    return a.scale == b.scale && a.units == b.units;
}

}  // namespace Virelo
