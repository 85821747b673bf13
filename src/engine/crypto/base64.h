// Base64 with the standard alphabet and '=' padding. Decoding is strict: text that a standard encoder
// could not have written (a stray character, whitespace, a wrong length or misplaced padding) is refused,
// so a corrupted field is noticed instead of decoding to other bytes.
#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"

namespace Engine {

class Base64 {
public:
    static std::string Encode(ByteView data);
    static CryptoResult<Bytes> Decode(std::string_view text);
};

}  // namespace Engine
