// The game flow's start-complete cycle, headless: a level start, the first-stage finish, a counted win
// and the return to the menu, against a level controller that builds nothing. The win's two unforced
// saves encode the save on the main thread (in the timing) and write it on the writer thread (drained
// outside the timing). Reported per cycle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_services.h"
#include "framework/save/save_controller.h"
#include "gameplay/flow/base_level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace {

class BenchLevelController final : public Virelo::BaseLevelController {
    ENGINE_COMPONENT(BenchLevelController, "Bench.BenchLevelController")
public:
    const Engine::GameObject* finish = nullptr;

    void Init() override {}
    Virelo::LevelLoadResult LoadLevel(int index) override {
        loaded_ = true;
        index_ = index;
        return Virelo::LevelLoadResult::Loaded;
    }
    bool IsLevelLoaded() const override { return loaded_; }
    int LoadedLevelIndex() const override { return index_; }
    std::optional<int> LoadedRewardAmount() const override { return 20; }
    const Engine::GameObject* KeptFinish() const override { return finish; }
    int LevelCount() const override { return 5; }
    void StartLevel() override {}
    void Revive() override {}
    void UnloadLevel() override { loaded_ = false; }
    void UnloadAll() override { loaded_ = false; }

private:
    bool loaded_ = false;
    int index_ = 0;
};

void BM_FlowStartCompleteCycle(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    Engine::PlatformServices::InstallFakes();
    Engine::World world(std::make_unique<Engine::ManualClock>(1.0 / 60.0));
    Virelo::SaveController::Init(0.0f, true);
    Engine::GameObject* object = Engine::GameObject::Create("Game Controller");
    auto* levels = object->AddComponent<BenchLevelController>();
    levels->finish = Engine::GameObject::Create("Finish");
    object->AddComponent<Virelo::GameController>();
    world.Step();  // enters the main menu

    for (auto _ : state) {
        Virelo::GameController::StartLevel();
        Virelo::LevelProgressGuard::OnFinishReached(levels->finish);
        Virelo::GameController::CompleteLevel();
        Virelo::GameController::ReturnToMainMenu();
        state.PauseTiming();
        Virelo::SaveController::WaitForPendingWrites(std::chrono::seconds(5));
        world.Step();  // the writes' outcomes reach the main thread
        state.ResumeTiming();
    }
    state.counters["stored_level"] = Virelo::GameController::StoredLevelIndex();
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
}
BENCHMARK(BM_FlowStartCompleteCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
