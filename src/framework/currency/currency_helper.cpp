// The scaled value is a float, and its text must match what players have always seen: the float is
// first cut to 7 significant digits (so 1.005f, stored as 1.00499999523, reads as 1.005000), and that
// decimal text is then rounded half away from zero to one or two decimals (1.005 gives "1.01"). fmt
// produces the 7 correctly rounded digits; the second rounding works on those digits by hand, because
// every library rounding goes back to the binary value and would turn 1.005 into "1.00".
#include "framework/currency/currency_helper.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Virelo {
namespace {

constexpr std::array<std::string_view, 6> kSuffixes{"", "K", "M", "B", "T", "Qa"};
constexpr int kSignificantDigits = 7;

// value (positive, finite) rounded to `decimals` places after its 7-significant-digit cut, as a whole
// number of 10^-decimals units.
int64_t RoundedUnits(float value, int decimals) {
    std::array<char, 32> buffer{};
    // "d.dddddde+XX": the 7 digits and the decimal exponent, independent of the locale.
    const auto written = fmt::format_to_n(buffer.data(), buffer.size() - 1, "{:.{}e}",
                                          static_cast<double>(value), kSignificantDigits - 1);
    const std::string_view text(buffer.data(), written.size);
    int64_t digits = 0;
    for (char c : text.substr(0, text.find('e'))) {
        if (c != '.') digits = digits * 10 + (c - '0');
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(text.find('e') + 1);
    const char* exponentStart = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(exponentStart, exponentText.data() + exponentText.size(), exponent);
    // value = digits * 10^(exponent - 6), so units = digits * 10^shift.
    int shift = exponent - (kSignificantDigits - 1) + decimals;
    for (; shift > 0; --shift)
        digits *= 10;
    int64_t divisor = 1;
    for (; shift < 0; ++shift)
        divisor *= 10;
    return (digits + divisor / 2) / divisor;
}

// The "F1" / "F2" text of value with the invariant separator.
std::string FixedText(float value, int decimals) {
    const int64_t units = RoundedUnits(value, decimals);
    const int64_t scale = decimals == 1 ? 10 : 100;
    return fmt::format("{}.{:0{}}", units / scale, units % scale, decimals);
}

void DropLast(std::string& text, size_t count) {
    text.erase(text.size() - count);
}

}  // namespace

std::string_view CurrencyHelper::GetSuffix(int steps) {
    if (steps < 0 || steps >= static_cast<int>(kSuffixes.size())) return "";
    return kSuffixes[static_cast<size_t>(steps)];
}

std::string CurrencyHelper::FormatAmount(int amount) {
    if (amount < 1000) return fmt::format("{}", amount);
    auto value = static_cast<float>(amount);
    int steps = 0;
    while (value >= 1000.0f) {
        value /= 1000.0f;
        ++steps;
    }
    std::string text;
    if (value >= 100.0f) {
        text = fmt::format("{}", static_cast<int>(std::floor(value)));
    } else if (value >= 10.0f) {
        text = FixedText(value, 1);
        if (text.back() == '0') DropLast(text, 2);
    } else {
        text = FixedText(value, 2);
        if (text.back() == '0') DropLast(text, 1);
        if (text.back() == '0') DropLast(text, 2);
    }
    text += GetSuffix(steps);
    return text;
}

}  // namespace Virelo
