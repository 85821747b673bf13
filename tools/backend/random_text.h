#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Backend {

// Lowercase hexadecimal text: random values from the operating system's generator (RAND_bytes), for ids,
// tokens and keys, and the check that a text is such hex.
class RandomText {
public:
    static std::string Hex(std::size_t byteCount);
    static std::string ToHex(const unsigned char* bytes, std::size_t count);
    static bool IsHex(std::string_view text, std::size_t digitCount);
};

}  // namespace Backend
