#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Backend {

// A secret key as the calls carry it: decimal text of a 32-bit integer, an optional minus sign and
// digits, nothing else (no blanks, no plus sign).
class SecretKey {
public:
    static std::optional<std::int64_t> Parse(std::string_view text);
};

}  // namespace Backend
