#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Backend {

// The plain texts inside enciphered fields, read strictly in the forms the game writes them: decimal
// integers as plain digits with an optional leading minus and no leading zeros, flags as "True" or
// "False", and the stat objects `{"value":N}` with N written with at most the given decimals and no
// trailing zeros (1, 1.5, 0.13).
class PlainField {
public:
    static std::optional<std::int64_t> Integer(std::string_view text);
    static std::optional<bool> Flag(std::string_view text);
    static std::optional<double> StatValue(std::string_view text, int maxDecimals);
};

}  // namespace Backend
