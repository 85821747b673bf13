// Ease::Interpolate across all 31 built-in types. Reported: nanoseconds per call, averaged over the types
// (each iteration calls every type once). The input walks through [0, 1] and each result feeds a running
// sum, so the compiler can neither fold the calls nor drop them.
#include <benchmark/benchmark.h>

#include "framework/easing/ease.h"

namespace {

// Calls interpolate(t, n) for every type n at a t that moves on each pass, so nothing can be folded.
template <typename Interpolate>
void RunAllTypes(benchmark::State& state, Interpolate&& interpolate) {
    float t = 0.0f;
    float sum = 0.0f;
    for (auto _ : state) {
        for (int n = 0; n < Virelo::Ease::kTypeCount; ++n)
            sum += interpolate(t, n);
        t += 0.0009765625f;
        if (t > 1.0f) t = 0.0f;
        benchmark::DoNotOptimize(t);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["seconds_per_call"] =
        benchmark::Counter(static_cast<double>(Virelo::Ease::kTypeCount),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_InterpolateAllTypes(benchmark::State& state) {
    RunAllTypes(state, [](float t, int n) {
        return Virelo::Ease::Interpolate(t, static_cast<Virelo::Ease::Type>(n));
    });
}
BENCHMARK(BM_InterpolateAllTypes);

// The same through the shared function objects, as a tween case holding an IEasingFunction calls it.
void BM_InterpolateThroughTheTable(benchmark::State& state) {
    const Virelo::Ease::IEasingFunction* functions[Virelo::Ease::kTypeCount];
    for (int n = 0; n < Virelo::Ease::kTypeCount; ++n)
        functions[n] = &Virelo::Ease::GetFunction(static_cast<Virelo::Ease::Type>(n));
    RunAllTypes(state, [&functions](float t, int n) { return functions[n]->Interpolate(t); });
}
BENCHMARK(BM_InterpolateThroughTheTable);

}  // namespace
