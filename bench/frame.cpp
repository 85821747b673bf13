// A frame of the world with 10,000 live components doing trivial work in Update. Reported: nanoseconds per
// component per frame (the whole frame: starts, fixed steps, Update, routines, LateUpdate, end of frame).
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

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
    for (int i = 0; i < count; ++i)
        Engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    BenchAllocations::WarmUp(world);
    BenchAllocations::StepFrames(state, world, count, "seconds_per_component");
}
BENCHMARK(BM_FrameWithTrivialComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
