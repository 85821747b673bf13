// Pieces of MS-NRBF streams for tests, written out by hand so a test reads like the bytes it checks.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace VireloTest::NrbfStream {

// Hexadecimal digits to bytes; spaces are ignored.
inline std::string Bytes(std::string_view hex) {
    std::string bytes;
    int high = -1;
    for (char digit : hex) {
        if (std::isspace(static_cast<unsigned char>(digit))) continue;
        const int value =
            std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : std::toupper(digit) - 'A' + 10;
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(static_cast<char>(high * 16 + value));
            high = -1;
        }
    }
    return bytes;
}

inline std::string Hex(std::string_view bytes) {
    std::string hex;
    for (char byte : bytes)
        hex += fmt::format("{:02X} ", static_cast<unsigned char>(byte));
    return hex;
}

inline std::string I32(int32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
    return bytes;
}

// A length-prefixed string of fewer than 128 bytes.
inline std::string Lps(std::string_view text) {
    return std::string(1, static_cast<char>(text.size())) + std::string(text);
}

inline std::string Header(int32_t rootId = 1) {
    return Bytes("00") + I32(rootId) + Bytes("FFFFFFFF 01000000 00000000");
}

inline std::string Library(int32_t id = 2) {
    return Bytes("0C") + I32(id) + Lps("Lib");
}

inline std::string End() {
    return Bytes("0B");
}

}  // namespace VireloTest::NrbfStream
