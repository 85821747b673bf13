// SHA-256 digests, as raw bytes or as lowercase hex.
#pragma once

#include <string>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"

namespace Engine {

class Sha256 {
public:
    static constexpr std::size_t kDigestSize = 32;

    static CryptoResult<Bytes> Digest(ByteView data);
    static CryptoResult<std::string> Hex(ByteView data);
};

}  // namespace Engine
