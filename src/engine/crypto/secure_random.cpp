/*
 * Fills memory with random bytes through RAND_bytes; Generate allocates a vector and goes through
 * Fill, so Fill's size limit holds for both.
 */
#include "engine/crypto/secure_random.h"

#include <openssl/rand.h>

#include <climits>

namespace Engine {

bool SecureRandom::Fill(std::span<std::uint8_t> out) {
    if (out.empty()) return true;
    // RAND_bytes takes its length as an int, which a larger size would not fit.
    if (out.size() > static_cast<std::size_t>(INT_MAX)) return false;
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

CryptoResult<Bytes> SecureRandom::Generate(std::size_t count) {
    Bytes bytes(count);
    if (!Fill(bytes)) return CryptoResult<Bytes>::Failure("the system random source failed");
    return CryptoResult<Bytes>::Success(std::move(bytes));
}

}  // namespace Engine
