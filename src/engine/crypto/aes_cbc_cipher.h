// AES-256-CBC with PKCS7 padding over OpenSSL. The key (32 bytes) and IV (16 bytes) are only read, never
// kept: OpenSSL's copy of the key schedule is wiped when its context is freed. A wrong key or tampered
// ciphertext fails with an error instead of returning garbage whenever the padding shows it.
#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"

namespace Engine {

class AesCbcCipher {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;
    static constexpr std::size_t kBlockSize = 16;

    static CryptoResult<Bytes> Encrypt(ByteView plaintext, ByteView key, ByteView iv);
    static CryptoResult<Bytes> Decrypt(ByteView ciphertext, ByteView key, ByteView iv);
};

}  // namespace Engine
