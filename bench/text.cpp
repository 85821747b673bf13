// Measuring a 40-character label with the real fonts: uncached (every call lays the text out: parsing,
// font lookup per code point, SDL2_ttf measurement) and cached (an LRU hit on the whole request); a
// 204-character paragraph wrapped at 300 px, uncached; and rasterising the measured label. Reported: time per
// call and heap allocations per call.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include "engine/log/debug.h"
#include "engine/text/text_service.h"

namespace {

Engine::TextRequest Label() {
    Engine::TextRequest request;
    request.text = "Collect 250 coins to open the next gate!";  // 40 characters
    request.fontSize = 24;
    return request;
}

bool Start(benchmark::State& state, size_t cacheCapacity) {
    Engine::Debug::SetConsoleEnabled(false);
    const Engine::TextResult started = Engine::TextService::Init();
    if (!started.ok) {
        state.SkipWithError(started.reason.c_str());
        return false;
    }
    Engine::TextService::SetCacheCapacity(cacheCapacity);
    Engine::TextService::ClearCache();
    Engine::TextService::Measure(Label());  // opens the fonts
    return true;
}

void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocations_per_call"] =
        benchmark::Counter(static_cast<double>(BenchAllocations::count.load() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_MeasureLabelUncached(benchmark::State& state) {
    if (!Start(state, 0)) return;
    const Engine::TextRequest request = Label();
    const long long before = BenchAllocations::count.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::TextService::Measure(request));
    ReportAllocations(state, before);
}
BENCHMARK(BM_MeasureLabelUncached)->Unit(benchmark::kMicrosecond);

void BM_MeasureLabelCached(benchmark::State& state) {
    if (!Start(state, 1024)) return;
    const Engine::TextRequest request = Label();
    const long long before = BenchAllocations::count.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::TextService::Measure(request));
    ReportAllocations(state, before);
}
BENCHMARK(BM_MeasureLabelCached)->Unit(benchmark::kNanosecond);

void BM_MeasureWrappedParagraphUncached(benchmark::State& state) {
    if (!Start(state, 0)) return;
    Engine::TextRequest request = Label();
    request.text =
        request.text + " " + request.text + " " + request.text + " " + request.text + " " + request.text;
    request.wrapWidth = 300;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::TextService::Measure(request));
    ReportAllocations(state, before);
}
BENCHMARK(BM_MeasureWrappedParagraphUncached)->Unit(benchmark::kMicrosecond);

void BM_RasteriseLabel(benchmark::State& state) {
    if (!Start(state, 1024)) return;
    const Engine::TextLayoutPtr layout = Engine::TextService::Measure(Label());
    const long long before = BenchAllocations::count.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::TextService::Rasterise(*layout));
    ReportAllocations(state, before);
}
BENCHMARK(BM_RasteriseLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
