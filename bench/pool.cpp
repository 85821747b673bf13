// Pool get and return: a pool of N copies with the first half in use, so every get scans from the start
// past N/2 active entries to the first free one, activates it, and the user then deactivates it (the
// return). Reported per get-return pair, with heap allocations per pair after warm-up. Each copy carries a
// component with enable hooks, as pooled bullets and road content do.
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_manager.h"

namespace {

class Projectile : public Engine::Component {
    ENGINE_COMPONENT(Projectile, "Bench.Projectile")
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { --enables; }
};

struct Setup {
    explicit Setup(int entries) : world(std::make_unique<Engine::ManualClock>(1.0 / 60.0)) {
        Engine::TemplateLibrary::Clear();
        Engine::TemplateLibrary::Register("Projectile",
                                          [](Engine::GameObject* root) { root->AddComponent<Projectile>(); });
        pool = std::make_unique<Virelo::Pool>("Projectile", "Projectiles");
        pool->FillTo(entries);
        for (int i = 0; i < entries / 2; ++i)
            pool->GetObject();
    }
    ~Setup() {
        pool.reset();
        Engine::TemplateLibrary::Clear();
        Virelo::PoolManager::ResetStatics();
    }
    Engine::World world;
    std::unique_ptr<Virelo::Pool> pool;
};

void BM_PoolGetAndReturn(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::PlatformServices::InstallFakes();
    Setup setup(static_cast<int>(state.range(0)));
    Virelo::Pool& pool = *setup.pool;
    for (int i = 0; i < 10; ++i)
        pool.GetObject()->SetActive(false);
    const long long allocationsBefore = BenchAllocations::count.load();
    for (auto _ : state) {
        Engine::GameObject* object = pool.GetObject();
        benchmark::DoNotOptimize(object);
        object->SetActive(false);
    }
    state.counters["allocations_per_pair"] =
        static_cast<double>(BenchAllocations::count.load() - allocationsBefore) /
        static_cast<double>(state.iterations());
    state.counters["entries"] = static_cast<double>(pool.PooledObjects().size());
}
BENCHMARK(BM_PoolGetAndReturn)->Arg(50)->Arg(1000)->Unit(benchmark::kNanosecond);

}  // namespace
