// AdsManager::ProcessEvents, the ads manager's once-a-frame pass over the queued results: a pass over 1,000
// interstitial results, each calling its caller's callback (reported per result), and a pass over an empty
// queue, which every frame without an ad pays (reported per pass). Both report heap allocations per pass:
// the queue keeps its capacity, so a steady pass allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_services.h"
#include "framework/save/save_controller.h"
#include "framework/startup/initializer.h"
#include "framework/tween/tween.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/settings/monetization.h"

namespace {

using Virelo::AdsManager;

constexpr int kQueued = 1000;

// A world with the manager set up and its Dummy provider started, no first ads and no consent tasks.
struct AdsWorld {
    AdsWorld() {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::PlatformServices::InstallFakes();
        world = std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>(1.0 / 60.0));
        Engine::GameObject* startup = Engine::GameObject::Create("Initializer");
        Virelo::Initializer::SetInitializerObject(startup);
        startup->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        Virelo::SaveController::Init(0.0f, false);
        auto settings = std::make_shared<Virelo::MonetizationSettings>();
        settings->adsSettings = std::make_shared<Virelo::AdsSettings>();
        settings->adsSettings->isUMPEnabled = false;
        settings->adsSettings->loadAdsOnStart = false;
        Virelo::Monetization::SetSettings(settings);
        AdsManager::InitAdsManager(settings);
        BenchAllocations::WarmUp(*world);
    }
    ~AdsWorld() {
        AdsManager::ResetStatics();
        Virelo::Monetization::ResetStatics();
    }
    std::unique_ptr<Engine::World> world;
};

void BM_ProcessEventsQueued(benchmark::State& state) {
    AdsWorld ads;
    long long answered = 0;
    AdsManager::SetInterstitialDelay(3600.0f);  // every show is refused: only the results matter here
    AdsManager::ShowInterstitial([&answered](bool) { ++answered; });
    AdsManager::ProcessEvents();
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kQueued; ++i)
            AdsManager::ReportInterstitialResult(true);
        const long long before = BenchAllocations::count.load();
        state.ResumeTiming();
        AdsManager::ProcessEvents();
        state.PauseTiming();
        allocations += BenchAllocations::count.load() - before;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kQueued);
    state.counters["allocations_per_pass"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["per_result"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kQueued),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(answered);
}
BENCHMARK(BM_ProcessEventsQueued)->Unit(benchmark::kMicrosecond);

void BM_ProcessEventsEmpty(benchmark::State& state) {
    AdsWorld ads;
    AdsManager::ProcessEvents();
    const long long before = BenchAllocations::count.load();
    for (auto _ : state)
        AdsManager::ProcessEvents();
    state.counters["allocations_per_pass"] = static_cast<double>(BenchAllocations::count.load() - before) /
                                             static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProcessEventsEmpty)->Unit(benchmark::kNanosecond);

}  // namespace
