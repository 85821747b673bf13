/*
 * Draws 16 random bytes, overwrites the version and variant bits, and prints them as hex with
 * dashes; without random bytes no id is made.
 */
#include "engine/crypto/uuid.h"

#include <array>
#include <cstdint>

#include "engine/crypto/hex.h"
#include "engine/crypto/secure_random.h"

namespace Engine {

CryptoResult<std::string> Uuid::NewV4() {
    std::array<std::uint8_t, 16> bytes{};
    if (!SecureRandom::Fill(bytes))
        return CryptoResult<std::string>::Failure("the system random source failed");
    // Only the top bits are replaced: 0xB7 in byte 6 becomes 0x47, and 0xF7 in byte 8 becomes
    // 0xB7.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx

    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        AppendHex(text, bytes[i]);
    }
    return CryptoResult<std::string>::Success(std::move(text));
}

}  // namespace Engine
