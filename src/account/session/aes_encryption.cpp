/*
 * Turns one text into a field value that carries its own IV, using a key held for the whole
 * process. SetKey has to succeed before Encrypt can, and until then Encrypt returns a failure, not
 * the plain text. The start-up hook clears the key, so it has to be set after the earliest stage.
 */
#include "account/session/aes_encryption.h"

#include <openssl/crypto.h>

#include <array>

#include "engine/core/startup_stages.h"
#include "engine/crypto/aes_cbc_cipher.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/secure_random.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

using Key = std::array<std::uint8_t, AESEncryption::kKeySize>;

// The flag, not the content of the bytes, tells whether a key is held.
struct HeldKey {
    Key bytes{};
    bool set = false;
};

HeldKey& Held() {
    static HeldKey held;
    return held;
}

// A call's working copy of the key, wiped when it goes out of scope whatever the way out.
struct WorkingKey {
    Key bytes;
    explicit WorkingKey(const Key& source) : bytes(source) {}
    ~WorkingKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    WorkingKey(const WorkingKey&) = delete;
    WorkingKey& operator=(const WorkingKey&) = delete;
};

// The key is installed from the deployment after the earliest stage; no key leaks from one test to the next.
const Engine::StartupHookRegistration clearAtStart(Engine::StartupStage::Earliest, "AESEncryption.ClearKey",
                                                   [] { AESEncryption::ClearKey(); });

}  // namespace

Engine::CryptoResult<std::string> AESEncryption::Encrypt(std::string_view plain) {
    using Result = Engine::CryptoResult<std::string>;
    if (!Held().set) return Result::Failure("no field-cipher key is configured");
    const WorkingKey key(Held().bytes);
    std::array<std::uint8_t, Engine::AesCbcCipher::kIvSize> iv{};
    // CBC needs an unpredictable IV for each message: with a repeated one, equal texts under one
    // key give equal ciphertexts. A failed fill therefore ends the call before anything is
    // encrypted.
    if (!Engine::SecureRandom::Fill(iv)) return Result::Failure("the system random source failed");
    const Engine::CryptoResult<Engine::Bytes> sealed =
        Engine::AesCbcCipher::Encrypt(Engine::AsBytes(plain), key.bytes, iv);
    if (!sealed) return Result::Failure(sealed.error);
    // Base64 never contains a colon, so the colon splits the two parts without doubt.
    return Result::Success(Engine::Base64::Encode(iv) + ":" + Engine::Base64::Encode(sealed.value));
}

bool AESEncryption::SetKey(std::span<const std::uint8_t> key) {
    if (key.size() != kKeySize) {
        Engine::Debug::LogErrorf("[AESEncryption] The field-cipher key must be {} bytes, got {}", kKeySize,
                                 key.size());
        return false;
    }
    std::copy(key.begin(), key.end(), Held().bytes.begin());
    Held().set = true;
    return true;
}

bool AESEncryption::HasKey() {
    return Held().set;
}

void AESEncryption::ClearKey() {
    // A plain fill could be dropped by the optimiser when nothing reads the bytes afterwards;
    // OPENSSL_cleanse is not.
    OPENSSL_cleanse(Held().bytes.data(), Held().bytes.size());
    Held().set = false;
}

}  // namespace Virelo
