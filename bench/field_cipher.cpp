// One request field through the game's field cipher, as the account layer encrypts it: the working copy
// of the key, a fresh IV, AES-256-CBC with PKCS7, and base64(IV) ":" base64(ciphertext). Goal: at most 2 µs.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "account/session/aes_encryption.h"
#include "engine/crypto/secure_random.h"

namespace {

void BM_FieldCipherEncryptShortField(benchmark::State& state) {
    std::array<std::uint8_t, Virelo::AESEncryption::kKeySize> key{};
    Engine::SecureRandom::Fill(key);
    Virelo::AESEncryption::SetKey(key);
    const std::string field = "65f1c0de9a8b7c6d5e4f3a2b";  // an account id, 24 bytes
    for (auto _ : state) {
        auto sealed = Virelo::AESEncryption::Encrypt(field);
        if (!sealed) {
            state.SkipWithError(sealed.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(sealed.value);
    }
    Virelo::AESEncryption::ClearKey();
}
BENCHMARK(BM_FieldCipherEncryptShortField);

}  // namespace
