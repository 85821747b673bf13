// The save file of a full game: 200 containers with 200 bytes of JSON each (about 45 KB). Reported:
// encoding the record to MS-NRBF bytes, decoding them back, both together in one loop (the goal is 30 us at
// most with the allocator's default settings), and the whole atomic replacement of the file on disk
// (temporary file, fsync, rename, fsync of the folder).
//
// The measured loops encode into a kept buffer and decode into a kept record, as a steady game does, and
// report their heap allocations per iteration (none once warm). The round trip with fresh storage each time
// is reported beside them: it frees about 145 KB at the top of the heap in each iteration, which glibc hands
// back to the kernel (its trim threshold is 128 KB) and faults in again.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <fmt/format.h>

#include <string>

#include "engine/platform/temporary_folder.h"
#include "framework/save/save_file_codec.h"
#include "framework/save/save_file_decoder.h"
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

// Heap allocations per iteration from `before` on.
void ReportAllocations(benchmark::State& state, long long before) {
    if (state.iterations() == 0) return;
    state.counters["allocations_per_iteration"] =
        static_cast<double>(BenchAllocations::count.load() - before) /
        static_cast<double>(state.iterations());
}

void BM_SaveEncode(benchmark::State& state) {
    const Virelo::GlobalSave save = FullSave();
    std::string encoded;
    Virelo::SaveFileCodec::EncodeInto(save, encoded);
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        Virelo::SaveFileCodec::EncodeInto(save, encoded);
        benchmark::DoNotOptimize(encoded.data());
    }
    ReportAllocations(state, before);
    state.counters["file_bytes"] = static_cast<double>(encoded.size());
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMicrosecond);

void BM_SaveDecode(benchmark::State& state) {
    const std::string encoded = Virelo::SaveFileCodec::Encode(FullSave());
    Virelo::SaveFileDecoder decoder;
    Virelo::GlobalSave decoded;
    decoder.Decode(encoded, decoded);
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        if (std::optional<std::string> error = decoder.Decode(encoded, decoded))
            state.SkipWithError(error->c_str());
        benchmark::DoNotOptimize(decoded.containers().data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_SaveDecode)->Unit(benchmark::kMicrosecond);

void BM_SaveEncodeAndDecode(benchmark::State& state) {
    const Virelo::GlobalSave save = FullSave();
    std::string encoded;
    Virelo::SaveFileDecoder decoder;
    Virelo::GlobalSave decoded;
    Virelo::SaveFileCodec::EncodeInto(save, encoded);
    decoder.Decode(encoded, decoded);
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        Virelo::SaveFileCodec::EncodeInto(save, encoded);
        if (std::optional<std::string> error = decoder.Decode(encoded, decoded))
            state.SkipWithError(error->c_str());
        benchmark::DoNotOptimize(decoded.containers().data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_SaveEncodeAndDecode)->Unit(benchmark::kMicrosecond);

void BM_SaveEncodeAndDecodeFreshStorage(benchmark::State& state) {
    const Virelo::GlobalSave save = FullSave();
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        const std::string encoded = Virelo::SaveFileCodec::Encode(save);
        Virelo::SaveFileDecodeResult decoded = Virelo::SaveFileCodec::Decode(encoded);
        benchmark::DoNotOptimize(decoded.save.get());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_SaveEncodeAndDecodeFreshStorage)->Unit(benchmark::kMicrosecond);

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
