#include "backend/plain_field.h"

#include <charconv>
#include <limits>

namespace Backend {
namespace {

constexpr std::string_view kStatOpen = "{\"value\":";
constexpr std::string_view kStatClose = "}";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::int64_t> PlainField::Integer(std::string_view text) {
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    for (const char c : digits) {
        if (!IsDigit(c)) return std::nullopt;
    }
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // The game's integers are 32-bit.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> PlainField::Flag(std::string_view text) {
    if (text == "True") return true;
    if (text == "False") return false;
    return std::nullopt;
}

std::optional<double> PlainField::StatValue(std::string_view text, int maxDecimals) {
    if (text.size() <= kStatOpen.size() + kStatClose.size()) return std::nullopt;
    if (text.substr(0, kStatOpen.size()) != kStatOpen || text.substr(text.size() - 1) != kStatClose) {
        return std::nullopt;
    }
    const std::string_view number = text.substr(kStatOpen.size(), text.size() - kStatOpen.size() - 1);
    const std::size_t dot = number.find('.');
    if (!Integer(number.substr(0, dot))) return std::nullopt;
    if (dot != std::string_view::npos) {
        const std::string_view decimals = number.substr(dot + 1);
        if (decimals.empty() || static_cast<int>(decimals.size()) > maxDecimals || decimals.back() == '0') {
            return std::nullopt;
        }
        for (const char c : decimals) {
            if (!IsDigit(c)) return std::nullopt;
        }
    }
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);  // locale-independent
    return value;
}

}  // namespace Backend
