// The tween runner under load. Float cases: 64,000 live DoFloat cases with an easing in the Update bucket
// (sized to fit), one pass per iteration; reported per case per step, with heap allocations per step.
// Delayed calls: 10,000 DelayedCalls started and completed in one pass per iteration; reported per call.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_services.h"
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

void BM_FloatCasesStep(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::PlatformServices::InstallFakes();
    const int cases = static_cast<int>(state.range(0));
    Runner runner(cases);
    // Each case drives a value of its own, as a tween drives its own target's property.
    std::vector<float> values(static_cast<size_t>(cases), 0.0f);
    for (int i = 0; i < cases; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        Tween::DoFloat(0.0f, 1.0f, 1.0e6f, [value](float v) {
            *value = v;
        }).SetEasing(Virelo::Ease::Type::CubicInOut);
    }
    Virelo::TweensHolder* bucket = Tween::Bucket(UpdateMethod::Update);
    bucket->Update(0.001f, 0.001f);
    const long long allocationsBefore = BenchAllocations::count.load();
    for (auto _ : state)
        bucket->Update(0.001f, 0.001f);
    benchmark::DoNotOptimize(values.data());
    state.counters["allocations_per_step"] =
        static_cast<double>(BenchAllocations::count.load() - allocationsBefore) /
        static_cast<double>(state.iterations());
    state.counters["seconds_per_case"] = benchmark::Counter(
        cases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["live_cases"] = bucket->count();
}
// The goal is set for 64,000 cases; 2,000 (whose cases fit in the core's own cache) shows what memory adds.
BENCHMARK(BM_FloatCasesStep)->Arg(kFloatCases)->Arg(2000)->Unit(benchmark::kMicrosecond);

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
