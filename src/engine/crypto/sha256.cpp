/*
 * Hashes a byte view in one call to OpenSSL's EVP interface. Hex builds on Digest: it writes the
 * 32 bytes as 64 characters and passes on the message when Digest fails.
 */
#include "engine/crypto/sha256.h"

#include <openssl/evp.h>

#include "engine/crypto/hex.h"

namespace Engine {

namespace {

// Fetched once, as the cipher is: an implicit fetch on every call costs more than hashing a short input.
const EVP_MD* Sha256Algorithm() {
    // The static keeps the result of the first fetch, even a null one, so after a failed fetch
    // each later Digest fails as well.
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
    return algorithm;
}

}  // namespace

CryptoResult<Bytes> Sha256::Digest(ByteView data) {
    if (Sha256Algorithm() == nullptr) return CryptoResult<Bytes>::Failure("SHA-256 is not available");
    Bytes digest(kDigestSize);
    unsigned int length = 0;
    // The written length is checked too, so a success holds exactly kDigestSize bytes.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, Sha256Algorithm(), nullptr) != 1 ||
        length != kDigestSize)
        return CryptoResult<Bytes>::Failure("SHA-256 failed in the crypto library");
    return CryptoResult<Bytes>::Success(std::move(digest));
}

CryptoResult<std::string> Sha256::Hex(ByteView data) {
    CryptoResult<Bytes> digest = Digest(data);
    if (!digest) return CryptoResult<std::string>::Failure(std::move(digest.error));
    std::string text;
    text.reserve(kDigestSize * 2);
    for (std::uint8_t byte : digest.value)
        AppendHex(text, byte);
    return CryptoResult<std::string>::Success(std::move(text));
}

}  // namespace Engine
