// One progress save's body as the save routine builds it: the thirteen plain texts (the number forms
// included), each enciphered on its own with a fresh IV through the field cipher, written as compact JSON,
// and the run id spliced in. Goal: at most 30 µs (fourteen field encryptions of about 2 µs each).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "account/progress/progress_save_body.h"
#include "account/session/aes_encryption.h"
#include "engine/crypto/secure_random.h"

namespace {

void BM_ProgressSaveBodyBuildAndEncipher(benchmark::State& state) {
    std::array<std::uint8_t, Virelo::AESEncryption::kKeySize> key{};
    Engine::SecureRandom::Fill(key);
    Virelo::AESEncryption::SetKey(key);
    const Virelo::ProgressSaveFields fields{"65f1c0de9a8b7c6d5e4f3a2b",
                                            "6f3a9c2e81b4d57a0c9e1f34",
                                            12,
                                            20,
                                            1450,
                                            "COMPLETE",
                                            Virelo::LevelResult::WIN,
                                            1.8f,
                                            2.3f,
                                            14,
                                            false,
                                            160,
                                            false,
                                            "b9c0d1e2f3a4b5c6d7e8f9a0"};
    for (auto _ : state) {
        auto body = Virelo::ProgressSaveBody::Build(fields);
        if (!body) {
            state.SkipWithError(body.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(body.value);
    }
    Virelo::AESEncryption::ClearKey();
}
BENCHMARK(BM_ProgressSaveBodyBuildAndEncipher)->Unit(benchmark::kMicrosecond);

}  // namespace
