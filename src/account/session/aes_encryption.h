// Encrypts single request field values (account id, level, balances) so they never travel as plain JSON.
// Each field gets a fresh random IV: base64(IV) + ":" + base64(AES-256-CBC/PKCS7 ciphertext of the UTF-8
// text). The key is shared with the backend and comes from the deployment (the key file); every call works
// on its own copy of it, wiped when the call ends on every path. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/crypto_result.h"

namespace Virelo {

class AESEncryption {
public:
    static constexpr std::size_t kKeySize = 32;

    // Fails when no key is set or the cipher or the random source fails; nothing partial is returned.
    static Engine::CryptoResult<std::string> Encrypt(std::string_view plain);

    // Refused (logged, the old key kept) unless it is exactly 32 bytes.
    static bool SetKey(std::span<const std::uint8_t> key);
    static bool HasKey();
    // Wipes the held key; runs at the earliest start-up stage.
    static void ClearKey();
};

}  // namespace Virelo
