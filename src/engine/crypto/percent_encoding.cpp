/*
 * Converts text to and from percent-encoded form one byte at a time, building the result in a new
 * string. Encode has no failure case, while Decode stops at the first broken escape and reports
 * its index instead of a partial result.
 */
#include "engine/crypto/percent_encoding.h"

#include <cstdint>

#include "engine/crypto/hex.h"

namespace Engine {

namespace {

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string PercentEncoding::Encode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
            continue;
        }
        encoded += '%';
        // Characters of several bytes are escaped byte by byte: é in UTF-8 is C3 A9 and becomes
        // %C3%A9.
        AppendHex(encoded, static_cast<std::uint8_t>(c), HexCase::Upper);
    }
    return encoded;
}

CryptoResult<std::string> PercentEncoding::Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // A digit beyond the end counts as -1, just like a non-hex one, so a text ending in "%4"
        // fails without being read past its end.
        const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0)
            return CryptoResult<std::string>::Failure("bad percent escape at position " + std::to_string(i));
        decoded += static_cast<char>((high << 4) | low);
        i += 2;
    }
    return CryptoResult<std::string>::Success(std::move(decoded));
}

}  // namespace Engine
