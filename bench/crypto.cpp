// The field cipher's work for one short field (about 20 bytes): a fresh IV from the system random source,
// AES-256-CBC with PKCS7, and Base64 of IV and ciphertext together. Goal: at most 2 µs. Beside it, SHA-256
// of 64 bytes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/crypto/aes_cbc_cipher.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/secure_random.h"
#include "engine/crypto/sha256.h"

namespace {

void BM_EncryptShortField(benchmark::State& state) {
    std::array<std::uint8_t, Engine::AesCbcCipher::kKeySize> key{};
    Engine::SecureRandom::Fill(key);
    const std::string field = "player.one@example.org";  // 22 bytes
    Engine::Bytes ivAndCiphertext;
    for (auto _ : state) {
        std::array<std::uint8_t, Engine::AesCbcCipher::kIvSize> iv{};
        if (!Engine::SecureRandom::Fill(iv)) {
            state.SkipWithError("random source failed");
            break;
        }
        const auto ciphertext = Engine::AesCbcCipher::Encrypt(Engine::AsBytes(field), key, iv);
        if (!ciphertext) {
            state.SkipWithError(ciphertext.error.c_str());
            break;
        }
        ivAndCiphertext.assign(iv.begin(), iv.end());
        ivAndCiphertext.insert(ivAndCiphertext.end(), ciphertext.value.begin(), ciphertext.value.end());
        std::string encoded = Engine::Base64::Encode(ivAndCiphertext);
        benchmark::DoNotOptimize(encoded);
    }
}
BENCHMARK(BM_EncryptShortField);

void BM_Sha256Of64Bytes(benchmark::State& state) {
    const Engine::Bytes data(64, 0x5A);
    for (auto _ : state) {
        auto digest = Engine::Sha256::Hex(data);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256Of64Bytes);

}  // namespace
