// A frame of the world with N live components doing trivial work in Update (N = 1,000, 10,000 and
// 100,000, the benchmark's argument). Reported: seconds per component per frame for the whole frame
// (starts, fixed steps, Update, routines, LateUpdate, end of frame), and allocations per frame. The bare
// reference calls the same components' Update from a plain array of pointers: what dispatching the call
// costs at least.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "bare_reference.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace {

class Spinner : public Engine::Component {
    ENGINE_COMPONENT(Spinner, "Bench.Spinner")
public:
    void Update() override { ++ticks; }
    int64_t ticks = 0;
};

void BM_FrameWithTrivialComponents(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    const auto count = static_cast<int>(state.range(0));
    Engine::World world(std::make_unique<Engine::ManualClock>(1.0 / 60.0));
    std::vector<Engine::Component*> spinners;
    spinners.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        spinners.push_back(Engine::GameObject::Create("Spinner")->AddComponent<Spinner>());
    BenchAllocations::WarmUp(world);

    const long long before = BenchAllocations::count.load();
    const double seconds = BenchReference::MeasuredSeconds(state, [&] { world.Step(); });
    if (state.iterations() > 0) {
        state.counters["allocations_per_frame"] =
            static_cast<double>(BenchAllocations::count.load() - before) /
            static_cast<double>(state.iterations());
    }
    BenchReference::Report(state, "seconds_per_component", seconds, count, [&] {
        for (Engine::Component* spinner : spinners)
            spinner->Update();
    });
}
BENCHMARK(BM_FrameWithTrivialComponents)
    ->ArgName("components")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
