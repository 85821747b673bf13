// The save file of a full game: 200 containers with 200 bytes of JSON each (about 45 KB). Reported:
// encoding the record to MS-NRBF bytes, decoding them back, both together (the goal is 50 us at most), and
// the whole atomic replacement of the file on disk (temporary file, fsync, rename, fsync of the folder).
// The combined loop frees about 145 KB at the top of the heap in each iteration, which glibc hands back to
// the kernel (its trim threshold is 128 KB) and faults in again; run it with
// GLIBC_TUNABLES=glibc.malloc.trim_threshold=4194304 to see the codec's own time, the sum of the two.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "engine/platform/temporary_folder.h"
#include "framework/save/save_file_codec.h"
#include "framework/save/serializer.h"

namespace {

Virelo::GlobalSave FullSave() {
    Virelo::GlobalSave save;
    for (int i = 0; i < 200; ++i) {
        std::string json = fmt::format("{{\"key\":{},\"text\":\"", i);
        json.append(200 - json.size() - 2, 'x');
        json += "\"}";
        save.AddLoadedContainer(i * 7919, std::move(json));
    }
    save.gameTime = 1234.5f;
    return save;
}

void BM_SaveEncode(benchmark::State& state) {
    const Virelo::GlobalSave save = FullSave();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string encoded = Virelo::SaveFileCodec::Encode(save);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMicrosecond);

void BM_SaveDecode(benchmark::State& state) {
    const std::string encoded = Virelo::SaveFileCodec::Encode(FullSave());
    for (auto _ : state) {
        Virelo::SaveFileDecodeResult decoded = Virelo::SaveFileCodec::Decode(encoded);
        if (decoded.save == nullptr) state.SkipWithError(decoded.error.c_str());
        benchmark::DoNotOptimize(decoded.save.get());
    }
}
BENCHMARK(BM_SaveDecode)->Unit(benchmark::kMicrosecond);

void BM_SaveEncodeAndDecode(benchmark::State& state) {
    const Virelo::GlobalSave save = FullSave();
    for (auto _ : state) {
        const std::string encoded = Virelo::SaveFileCodec::Encode(save);
        Virelo::SaveFileDecodeResult decoded = Virelo::SaveFileCodec::Decode(encoded);
        benchmark::DoNotOptimize(decoded.save.get());
    }
}
BENCHMARK(BM_SaveEncodeAndDecode)->Unit(benchmark::kMicrosecond);

void BM_SaveAtomicWrite(benchmark::State& state) {
    const Engine::TemporaryFolder folder("kestrun-bench-");
    const std::string encoded = Virelo::SaveFileCodec::Encode(FullSave());
    for (auto _ : state) {
        const Engine::PlatformResult result = Virelo::Serializer::Save(folder.Path(), "save", encoded);
        if (!result) state.SkipWithError(result.reason.c_str());
    }
}
BENCHMARK(BM_SaveAtomicWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
