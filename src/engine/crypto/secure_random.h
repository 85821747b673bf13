// Unpredictable bytes from the operating system through OpenSSL, for IVs, ids and keys. Never the seedable
// gameplay random: its sequence can be replayed, and these must not be guessable.
#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"

namespace Engine {

class SecureRandom {
public:
    static CryptoResult<Bytes> Generate(std::size_t count);
    // Fills `out` in place, for callers that keep a fixed buffer.
    static bool Fill(std::span<std::uint8_t> out);
};

}  // namespace Engine
