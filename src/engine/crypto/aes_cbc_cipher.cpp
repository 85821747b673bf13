/*
 * Encrypts and decrypts whole buffers in memory with OpenSSL's EVP interface. Both public calls go
 * through Run, which checks key, IV and input size, then makes a fresh context for that call, so
 * calls share nothing but the fetched cipher. Problems come back as a failed CryptoResult with a
 * message, and no partial output goes with it.
 */
#include "engine/crypto/aes_cbc_cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace Engine {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Fetched once: an implicit fetch on every call costs more than encrypting a short field.
const EVP_CIPHER* Aes256Cbc() {
    // A failed fetch is kept as well: the static stays null, and each later call fails in
    // CheckKeyAndIv.
    static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

template <typename T>
CryptoResult<T> CheckKeyAndIv(ByteView key, ByteView iv) {
    if (key.size() != AesCbcCipher::kKeySize)
        return CryptoResult<T>::Failure("AES-256 key must be 32 bytes, got " + std::to_string(key.size()));
    if (iv.size() != AesCbcCipher::kIvSize)
        return CryptoResult<T>::Failure("AES-CBC IV must be 16 bytes, got " + std::to_string(iv.size()));
    if (Aes256Cbc() == nullptr) return CryptoResult<T>::Failure("AES-256-CBC is not available");
    return CryptoResult<T>::Success({});
}

// Runs one whole encryption or decryption; on failure the output buffer, which may hold partial
// plaintext, is wiped before it is dropped.
CryptoResult<Bytes> Run(ByteView input, ByteView key, ByteView iv, bool encrypt) {
    if (CryptoResult<Bytes> checked = CheckKeyAndIv<Bytes>(key, iv); !checked) return checked;
    // EVP takes and reports lengths as int, so the input plus one block of padding must still fit
    // in one.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - AesCbcCipher::kBlockSize)
        return CryptoResult<Bytes>::Failure("input is too large to encrypt in one call");

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return CryptoResult<Bytes>::Failure("could not create a cipher context");
    if (EVP_CipherInit_ex2(context.get(), Aes256Cbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        return CryptoResult<Bytes>::Failure("could not start AES-256-CBC");

    // Padding adds 1 to 16 bytes: 20 bytes encrypt to 32, and 16 also to 32, hence the spare
    // block.
    Bytes output(input.size() + AesCbcCipher::kBlockSize);
    int written = 0;
    int finalWritten = 0;
    const bool updated = EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                                          static_cast<int>(input.size())) == 1;
    // The final step writes behind what the update wrote, and is skipped if the update failed.
    const bool finished =
        updated && EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) == 1;
    if (!finished) {
        OPENSSL_cleanse(output.data(), output.size());
        return CryptoResult<Bytes>::Failure(encrypt
                                                ? "AES-256-CBC encryption failed"
                                                : "AES-256-CBC decryption failed: wrong key or damaged data");
    }
    const std::size_t total = static_cast<std::size_t>(written + finalWritten);
    // Must come before the resize, which drops the tail without clearing it. Decrypting 32 bytes
    // that hold 20 uses a 48-byte buffer, so the last 28 are wiped.
    if (total < output.size()) OPENSSL_cleanse(output.data() + total, output.size() - total);
    output.resize(total);
    return CryptoResult<Bytes>::Success(std::move(output));
}

}  // namespace

CryptoResult<Bytes> AesCbcCipher::Encrypt(ByteView plaintext, ByteView key, ByteView iv) {
    return Run(plaintext, key, iv, true);
}

CryptoResult<Bytes> AesCbcCipher::Decrypt(ByteView ciphertext, ByteView key, ByteView iv) {
    // Even an empty plaintext encrypts to one full block of padding, so Encrypt never yields empty
    // ciphertext.
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0)
        return CryptoResult<Bytes>::Failure(
            "AES-256-CBC ciphertext must be a non-empty multiple of 16 bytes, got " +
            std::to_string(ciphertext.size()));
    return Run(ciphertext, key, iv, false);
}

}  // namespace Engine
