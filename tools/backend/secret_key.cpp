#include "backend/secret_key.h"

#include <charconv>

namespace Backend {

std::optional<std::int64_t> SecretKey::Parse(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace Backend
