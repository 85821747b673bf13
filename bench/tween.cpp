// The tween runner under load. Float cases: N live DoFloat cases with an easing in the Update bucket (sized
// to fit), one pass per iteration, N the benchmark's argument (2,000 fit the core's own cache, 64,000 is
// where the goal is set, 256,000 spill into the shared cache); reported per case per step, with heap
// allocations per step. Each row also times a bare loop over the same number of values, as contiguous
// arrays stepped and eased the same way (the least a pass could cost on this machine), and reports it as
// reference_seconds_per_case with ratio = seconds_per_case / reference_seconds_per_case: ratios hold
// across machines where absolute times do not.
// Delayed calls: 10,000 DelayedCalls started and completed in one pass per iteration; reported per call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "allocation_counter.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_services.h"
#include "framework/easing/builtin_easing_functions.h"
#include "framework/tween/tween.h"

namespace {

using Virelo::Tween;
using Virelo::UpdateMethod;

constexpr int kFloatCases = 64000;
constexpr int kDelayedCalls = 10000;

struct Runner {
    Runner(int capacity) : world(std::make_unique<Engine::ManualClock>(1.0 / 60.0)) {
        Engine::GameObject::Create("Runner")->AddComponent<Tween>()->Init(capacity, 30, 0);
    }
    ~Runner() { Tween::ResetStatics(); }
    Engine::World world;
};

// The same values stepped as a case steps them (state by delta over duration, at most 1; eased; blended),
// from contiguous arrays and with nothing else: no case, no callback, no checks. One value at a time, as a
// pass goes case by case (each case writes its own target): the compiler is kept from vectorising it.
class BareFloatLoop {
public:
    BareFloatLoop(int count, float duration)
        : states_(static_cast<size_t>(count), 0.0f),
          durations_(static_cast<size_t>(count), duration),
          from_(static_cast<size_t>(count), 0.0f),
          to_(static_cast<size_t>(count), 1.0f) {}

    void Step(float delta, std::vector<float>& values) {
#pragma clang loop vectorize(disable) interleave(disable)
        for (size_t i = 0; i < states_.size(); ++i) {
            const float stepped = std::min(states_[i] + std::min(delta / durations_[i], 1.0f), 1.0f);
            states_[i] = stepped;
            const float eased = Virelo::Ease::CubicInOutEasingFunction::Evaluate(stepped);
            values[i] = from_[i] + (to_[i] - from_[i]) * eased;
        }
    }

private:
    std::vector<float> states_;
    std::vector<float> durations_;
    std::vector<float> from_;
    std::vector<float> to_;
};

// Seconds per value of `passes` bare passes over the values.
double BareSecondsPerCase(int cases, int64_t passes, float duration, std::vector<float>& values) {
    BareFloatLoop loop(cases, duration);
    loop.Step(0.001f, values);  // touches the arrays once, as the runner's warm-up pass does
    const auto start = std::chrono::steady_clock::now();
    for (int64_t pass = 0; pass < passes; ++pass) {
        loop.Step(0.001f, values);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / (static_cast<double>(passes) * static_cast<double>(cases));
}

void BM_FloatCasesStep(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::PlatformServices::InstallFakes();
    const int cases = static_cast<int>(state.range(0));
    constexpr float kDuration = 1.0e6f;  // no case ends while measured
    Runner runner(cases);
    // Each case drives a value of its own, as a tween drives its own target's property.
    std::vector<float> values(static_cast<size_t>(cases), 0.0f);
    for (int i = 0; i < cases; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        Tween::DoFloat(0.0f, 1.0f, kDuration, [value](float v) {
            *value = v;
        }).SetEasing(Virelo::Ease::Type::CubicInOut);
    }
    Virelo::TweensHolder* bucket = Tween::Bucket(UpdateMethod::Update);
    bucket->Update(0.001f, 0.001f);
    const long long allocationsBefore = BenchAllocations::count.load();
    const auto start = std::chrono::steady_clock::now();  // for the ratio, timed as the reference is
    for (auto _ : state)
        bucket->Update(0.001f, 0.001f);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(values.data());
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocations_per_step"] =
        static_cast<double>(BenchAllocations::count.load() - allocationsBefore) / iterations;
    state.counters["seconds_per_case"] = benchmark::Counter(
        cases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["live_cases"] = bucket->count();

    if (state.iterations() == 0) return;
    const double measured = elapsed.count() / (iterations * cases);
    const double reference = BareSecondsPerCase(cases, state.iterations(), kDuration, values);
    state.counters["reference_seconds_per_case"] = reference;
    state.counters["ratio"] = measured / reference;
}
// Sizes: within the core's cache, the goal's size, and four times it.
BENCHMARK(BM_FloatCasesStep)
    ->Arg(2000)
    ->Arg(kFloatCases)
    ->Arg(4 * kFloatCases)
    ->Unit(benchmark::kMicrosecond);

void BM_DelayedCallsStartAndComplete(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::PlatformServices::InstallFakes();
    Runner runner(kDelayedCalls);
    Virelo::TweensHolder* bucket = Tween::Bucket(UpdateMethod::Update);
    int fired = 0;
    auto frame = [&] {
        for (int i = 0; i < kDelayedCalls; ++i)
            Tween::DelayedCall(0.01f, [&fired] { ++fired; });
        bucket->Update(0.02f, 0.02f);
    };
    frame();  // fills the case pool
    const long long allocationsBefore = BenchAllocations::count.load();
    for (auto _ : state)
        frame();
    benchmark::DoNotOptimize(fired);
    state.counters["allocations_per_frame"] =
        static_cast<double>(BenchAllocations::count.load() - allocationsBefore) /
        static_cast<double>(state.iterations());
    state.counters["seconds_per_call"] = benchmark::Counter(
        kDelayedCalls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DelayedCallsStartAndComplete)->Unit(benchmark::kMicrosecond);

}  // namespace
