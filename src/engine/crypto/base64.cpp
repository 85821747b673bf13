#include "engine/crypto/base64.h"

#include <openssl/evp.h>

#include <array>

namespace Engine {

namespace {

constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kInvalid);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<std::uint8_t>(alphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}

constexpr std::array<std::uint8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(ByteView data) {
    if (data.empty()) return {};
    // EVP_EncodeBlock writes a terminating NUL after the 4-per-3 characters.
    std::string text(4 * ((data.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                        static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

CryptoResult<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return CryptoResult<Bytes>::Failure("Base64 text length " + std::to_string(text.size()) +
                                            " is not a multiple of 4");
    // At most two '=' close the text; any other '=' is refused below as an invalid character.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;

    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    const std::size_t symbols = text.size() - padding;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < symbols; ++i) {
        const std::uint8_t value = kDecodeTable[static_cast<std::uint8_t>(text[i])];
        if (value == kInvalid)
            return CryptoResult<Bytes>::Failure("Base64 text has an invalid character at position " +
                                                std::to_string(i));
        buffer = (buffer << 6) | value;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    // Bits left over after the last whole byte must be zero, or two texts would decode to the same bytes.
    if ((buffer & ((1u << bits) - 1)) != 0)
        return CryptoResult<Bytes>::Failure("Base64 text has non-zero padding bits");
    return CryptoResult<Bytes>::Success(std::move(bytes));
}

}  // namespace Engine
