// Tween behaviours under load: 10,000 endless Yoyo scale behaviours on their own objects, with run lengths
// spread over 0.5 to 1.5 s so that some runs end and chain into the next in every pass of 0.05 s. Reported
// per behaviour per pass, with heap allocations per pass (chaining a run must allocate nothing in steady
// state).
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"

#include "engine/core/clock.h"
#include "engine/core/creation_batch.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "framework/tween/tween.h"
#include "framework/tween_behaviours/scale_tween_behavior.h"

namespace {

using Virelo::ScaleTweenBehavior;
using Virelo::Tween;

constexpr int kBehaviours = 10000;

void BM_EndlessYoyoBehavioursStep(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::PlatformServices::InstallFakes();
    Engine::World world(std::make_unique<Engine::ManualClock>(1.0 / 60.0));
    Engine::GameObject::Create("Runner")->AddComponent<Tween>()->Init(kBehaviours, 30, 0);
    {
        Engine::CreationBatch batch;
        for (int i = 0; i < kBehaviours; ++i) {
            auto* behaviour = Engine::GameObject::Create("Pulse")->AddComponent<ScaleTweenBehavior>();
            behaviour->duration = 0.5f + static_cast<float>(i % 100) * 0.01f;
            behaviour->type = ScaleTweenBehavior::TweenTargetType::To;
            behaviour->target = glm::vec3(1.2f);
            behaviour->loopType = ScaleTweenBehavior::LoopType::Yoyo;
            behaviour->loopAmount = 0;
        }
    }
    Virelo::TweensHolder* bucket = Tween::Bucket(Virelo::UpdateMethod::Update);
    for (int i = 0; i < 2000; ++i)  // many runs each: the case pool and the removal queue reach their peak
        bucket->Update(0.05f, 0.05f);
    const long long allocationsBefore = BenchAllocations::count.load();
    for (auto _ : state)
        bucket->Update(0.05f, 0.05f);
    state.counters["allocations_per_pass"] =
        static_cast<double>(BenchAllocations::count.load() - allocationsBefore) /
        static_cast<double>(state.iterations());
    state.counters["seconds_per_behaviour"] = benchmark::Counter(
        kBehaviours, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Tween::ResetStatics();
}
BENCHMARK(BM_EndlessYoyoBehavioursStep)->Unit(benchmark::kMicrosecond);

}  // namespace
