// A hot-loop benchmark and its bare-loop reference: the same data stepped by the plainest loop that does the
// same work (contiguous arrays, no engine), in the same program right after the measured loop, timed the
// same way (wall clock over as many passes). Absolute times do not hold across machines; the ratio of the
// two does.
//
// The convention `make bench`'s table reads (scripts/bench-table): a benchmark reports the counters
// `<figure>` and `reference_<figure>`, both in seconds per item, and `ratio` = figure / reference.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace BenchReference {

// Wall seconds of `passes` calls of `pass`.
template <typename Pass>
double WallSeconds(int64_t passes, Pass&& pass) {
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < passes; ++i) {
        pass();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The benchmark's own loop, calling `pass` once per iteration; its wall seconds.
template <typename Pass>
double MeasuredSeconds(benchmark::State& state, Pass&& pass) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pass();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the reference for as many passes as the benchmark made and reports `figure`, `reference_<figure>`
// and `ratio`, per item (`itemsPerPass` items in each pass).
template <typename Pass>
void Report(benchmark::State& state, const std::string& figure, double measuredSeconds, int64_t itemsPerPass,
            Pass&& referencePass) {
    if (state.iterations() == 0 || itemsPerPass <= 0) return;
    const auto items = static_cast<double>(state.iterations()) * static_cast<double>(itemsPerPass);
    const double reference = WallSeconds(static_cast<int64_t>(state.iterations()), referencePass) / items;
    const double measured = measuredSeconds / items;
    state.counters[figure] = measured;
    state.counters["reference_" + figure] = reference;
    state.counters["ratio"] = reference > 0.0 ? measured / reference : 0.0;
}

}  // namespace BenchReference
