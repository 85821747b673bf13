// Counts heap allocations of the whole benchmark program, so a benchmark can report allocations per
// iteration (the frame must allocate nothing in steady state), and runs a world's frames as the measured
// loop. Include from exactly one file per program.
#pragma once

// The replacement pair must match malloc with free; GCC cannot see that across the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace BenchAllocations {
inline std::atomic<long long> count{0};
}

void* operator new(std::size_t size) {
    BenchAllocations::count.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace BenchAllocations {

// A few frames before measuring: everything starts, and the first fixed steps size their arrays (at 1/60 s
// frames the first fixed step comes in the second frame).
template <typename World>
void WarmUp(World& world) {
    for (int i = 0; i < 10; ++i)
        world.Step();
}

// Steps the world once per iteration; reports allocations per frame and seconds per item per frame (the
// report prints it with an SI prefix: n = nanoseconds).
template <typename World>
void StepFrames(benchmark::State& state, World& world, int itemsPerFrame, const char* perItemCounter) {
    const long long before = count.load();
    for (auto _ : state)
        world.Step();
    state.counters["allocations_per_frame"] =
        static_cast<double>(count.load() - before) / static_cast<double>(state.iterations());
    state.counters[perItemCounter] =
        benchmark::Counter(static_cast<double>(itemsPerFrame),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace BenchAllocations
