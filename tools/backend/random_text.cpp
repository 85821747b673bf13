/*
 * Writes bytes as hexadecimal text, two digits for each byte, and checks such text by its length
 * and digits.
 */
#include "backend/random_text.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Backend {

std::string RandomText::Hex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    // RAND_bytes returns 1 on success; otherwise this throws, so the zero-filled buffer never
    // becomes an id or key.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system's random source failed");
    }
    return ToHex(bytes.data(), bytes.size());
}

std::string RandomText::ToHex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // The high half comes first: byte 0xa5 becomes "a5".
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0f]);
    }
    return text;
}

// The length is given in digits, so 12 bytes need 24.
bool RandomText::IsHex(std::string_view text, std::size_t digitCount) {
    if (text.size() != digitCount) return false;
    for (const char c : text) {
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit) return false;
    }
    return true;
}

}  // namespace Backend
