// N routines that each wait one frame, over and over (N = 1,000, 10,000 and 100,000, the benchmark's
// argument). Reported: seconds per resume (the whole routine step of a frame divided by the routines
// resumed), and allocations per frame. The bare reference resumes as many plain coroutines of the same body
// from an array of their handles: what a resume costs at least.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "bare_reference.h"

#include <coroutine>
#include <exception>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace {

class Host : public Engine::Component {
    ENGINE_COMPONENT(Host, "Bench.Host")
};

Engine::Routine EveryFrame(int64_t* resumes) {
    for (;;) {
        co_await Engine::NextFrame();
        ++*resumes;
    }
}

// A coroutine with nothing around it: it starts at once, each suspension waits for the next resume, and
// its owner destroys it.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine BareEveryFrame(int64_t* resumes) {
    for (;;) {
        co_await std::suspend_always{};
        ++*resumes;
    }
}

void BM_RoutinesWaitingAFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    const auto count = static_cast<int>(state.range(0));
    Engine::World world(std::make_unique<Engine::ManualClock>(1.0 / 60.0));
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    int64_t resumes = 0;
    for (int i = 0; i < count; ++i)
        host->StartRoutine(EveryFrame(&resumes));
    BenchAllocations::WarmUp(world);

    const long long before = BenchAllocations::count.load();
    const double seconds = BenchReference::MeasuredSeconds(state, [&] { world.Step(); });
    if (state.iterations() > 0) {
        state.counters["allocations_per_frame"] =
            static_cast<double>(BenchAllocations::count.load() - before) /
            static_cast<double>(state.iterations());
    }

    int64_t bareResumes = 0;
    std::vector<std::coroutine_handle<>> bare;
    bare.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        bare.push_back(BareEveryFrame(&bareResumes).handle);
    BenchReference::Report(state, "seconds_per_resume", seconds, count, [&] {
        for (std::coroutine_handle<> routine : bare)
            routine.resume();
    });
    for (std::coroutine_handle<> routine : bare)
        routine.destroy();
    benchmark::DoNotOptimize(resumes);
    benchmark::DoNotOptimize(bareResumes);
}
BENCHMARK(BM_RoutinesWaitingAFrame)
    ->ArgName("routines")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
