// Hex digits: lowercase for digests and ids, uppercase for percent escapes.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

enum class HexCase { Lower, Upper };

inline void AppendHex(std::string& text, std::uint8_t byte, HexCase letters = HexCase::Lower) {
    static constexpr char kLower[] = "0123456789abcdef";
    static constexpr char kUpper[] = "0123456789ABCDEF";
    const char* digits = letters == HexCase::Upper ? kUpper : kLower;
    text += digits[byte >> 4];
    text += digits[byte & 0x0F];
}

}  // namespace Engine
