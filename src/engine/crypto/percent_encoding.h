// Percent-encoding for URL parts and form fields: the RFC 3986 unreserved characters (letters, digits and
// "-._~") stay as they are, every other byte becomes %XX in upper-case hex. Decoding refuses a broken
// escape and keeps '+' as '+': whether it meant a space depends on where the text came from, so the caller
// decides.
#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/crypto_result.h"

namespace Engine {

class PercentEncoding {
public:
    static std::string Encode(std::string_view text);
    static CryptoResult<std::string> Decode(std::string_view text);
};

}  // namespace Engine
