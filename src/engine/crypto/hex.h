// Lowercase hex digits for digests and ids.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

inline void AppendHex(std::string& text, std::uint8_t byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
}

}  // namespace Engine
