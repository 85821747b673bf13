// 10,000 routines that each wait one frame, over and over. Reported: nanoseconds per resume (the whole
// routine step of a frame divided by the routines resumed).
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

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

void BM_RoutinesWaitingAFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    const auto count = static_cast<int>(state.range(0));
    Engine::World world(std::make_unique<Engine::ManualClock>(1.0 / 60.0));
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    int64_t resumes = 0;
    for (int i = 0; i < count; ++i)
        host->StartRoutine(EveryFrame(&resumes));
    BenchAllocations::WarmUp(world);
    BenchAllocations::StepFrames(state, world, count, "seconds_per_resume");
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_RoutinesWaitingAFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
