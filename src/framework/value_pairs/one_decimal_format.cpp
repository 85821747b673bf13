// std::to_chars in scientific form without a precision gives the shortest round-trip digits and a decimal
// exponent, independently of the locale. The digits are then rounded to one decimal place by hand, as
// decimal text, since neither to_chars nor fmt rounds half away from zero on the shortest digits.
#include "framework/value_pairs/one_decimal_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace Virelo {
namespace {

// Adds one to a string of decimal digits, growing it on a carry out of the first digit.
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// shortest: "d.ddde+XX" or "de-XX" for a finite, non-negative value.
std::string RoundScientificToOneDecimal(std::string_view shortest) {
    const size_t exponentAt = shortest.find('e');
    std::string mantissa;
    for (char c : shortest.substr(0, exponentAt)) {
        if (c != '.') mantissa.push_back(c);
    }
    std::string_view exponentText = shortest.substr(exponentAt + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // The value is 0.<mantissa> x 10^(exponent + 1); tenths are the digits up to index exponent + 1.
    const int keptCount = exponent + 2;
    std::string tenths;
    for (int i = 0; i < keptCount; ++i)
        tenths.push_back(i < static_cast<int>(mantissa.size()) ? mantissa[static_cast<size_t>(i)] : '0');
    const bool roundsUp = keptCount >= 0 && keptCount < static_cast<int>(mantissa.size()) &&
                          mantissa[static_cast<size_t>(keptCount)] >= '5';
    if (tenths.empty()) tenths = "0";
    if (roundsUp) IncrementDigits(tenths);
    if (tenths.size() < 2) tenths.insert(tenths.begin(), '0');
    tenths.insert(tenths.end() - 1, '.');
    return tenths;
}

template <typename Floating>
std::string Format(Floating value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                            std::chars_format::scientific);
    if (error != std::errc()) return "NaN";  // cannot happen with this buffer; stay total anyway
    std::string text = RoundScientificToOneDecimal(std::string_view(buffer.data(), end - buffer.data()));
    if (std::signbit(value) && text != "0.0") text.insert(text.begin(), '-');
    return text;
}

}  // namespace

std::string FormatOneDecimal(float value) {
    return Format(value);
}

std::string FormatOneDecimal(double value) {
    return Format(value);
}

}  // namespace Virelo
