// The content pack's longest level played headless from the main menu's play to the end of the run, with
// a scripted finger sweeping the squad across the road: simulated frames per wall-clock second (`fps`) and
// allocations per frame. Each iteration is one whole run; frames that spawn nothing are counted apart, since
// they must allocate nothing.
#include "allocation_counter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/build_list.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/platform_services.h"
#include "engine/text/text_service.h"
#include "engine/time/clock.h"
#include "framework/startup/init_module_registry.h"
#include "framework/startup/project_init_settings.h"
#include "gameplay/content/levels_database.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/levels/level_data.h"

namespace {

constexpr double kFrameStep = 1.0 / 60.0;
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kFrameLimit = 60 * 120;  // a run that never ends stops here
constexpr float kSweepPeriodFrames = 150.0f;

// The index of the level whose last finish lies furthest down the road.
int LongestLevel(const Virelo::LevelsDatabase& database) {
    int longest = 0;
    float furthest = -1.0f;
    for (size_t i = 0; i < database.levels.size(); ++i) {
        for (const auto& finish : database.levels[i]->finishLevelData) {
            if (finish.position.z <= furthest) continue;
            furthest = finish.position.z;
            longest = static_cast<int>(i);
        }
    }
    return longest;
}

// A finger held on the screen's middle that sweeps left and right, half a screen each way.
class ScriptedFinger {
public:
    void Press() {
        position_ = Centre();
        Engine::Input::InjectPointerDown(position_);
        frame_ = 0;
    }
    void Move() {
        ++frame_;
        const float phase = static_cast<float>(frame_) / kSweepPeriodFrames * 6.2831853f;
        position_ = Centre() + glm::vec2(std::sin(phase) * kScreenWidth * 0.25f, 0.0f);
        Engine::Input::InjectPointerMove(position_);
    }
    void Release() { Engine::Input::InjectPointerUp(position_); }

private:
    static glm::vec2 Centre() { return {kScreenWidth * 0.5f, kScreenHeight * 0.5f}; }
    glm::vec2 position_{0.0f};
    int frame_ = 0;
};

void BM_LongestLevelPlayedHeadless(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    Engine::FakePlatform& fakes = Engine::PlatformServices::InstallFakes();
    fakes.screen->SetSize(kScreenWidth, kScreenHeight);
    if (!Engine::TextService::Init().ok) {
        state.SkipWithError("the fonts cannot be loaded");
        return;
    }
    Virelo::InitModuleRegistry::RegisterFrameworkModules();
    Engine::World world(std::make_unique<Engine::ManualClock>(kFrameStep));
    world.SetBuildList(Virelo::BuildList(Virelo::ProjectInitSettings::Load()));
    world.LoadSceneNow(0);
    for (int i = 0; i < 240; ++i)
        world.Step();  // the loading screen, then the game scene's menu
    auto* levels = Virelo::LevelController::Instance();
    if (levels == nullptr || levels->Database() == nullptr) {
        state.SkipWithError("the game scene has no levels");
        return;
    }
    const int level = LongestLevel(*levels->Database());

    ScriptedFinger finger;
    long long frames = 0;
    long long quietFrames = 0;
    long long quietAllocations = 0;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Virelo::GameController::SetStoredLevelIndex(level);
        levels->LoadLevel(level);
        state.ResumeTiming();
        Virelo::GameController::StartLevel();
        finger.Press();
        const long long runStart = BenchAllocations::count.load();
        for (int f = 0; f < kFrameLimit && Virelo::GameController::IsGameActive(); ++f) {
            finger.Move();
            const long long before = BenchAllocations::count.load();
            world.Step();
            const long long made = BenchAllocations::count.load() - before;
            ++frames;
            // The first frames of a run start the squad and its pools; later frames that allocated
            // nothing are the steady state the figure is about.
            if (f >= 10 && made == 0) ++quietFrames;
            if (f >= 10) quietAllocations += made;
        }
        allocations += BenchAllocations::count.load() - runStart;
        finger.Release();
        state.PauseTiming();
        Virelo::GameController::ReturnToMainMenu();
        for (int i = 0; i < 30; ++i)
            world.Step();
        state.ResumeTiming();
    }
    const auto totalFrames = static_cast<double>(frames);
    state.counters["fps"] = benchmark::Counter(totalFrames, benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = totalFrames / static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / totalFrames;
    state.counters["allocations_per_frame_after_start"] = static_cast<double>(quietAllocations) / totalFrames;
    state.counters["share_of_frames_allocating_nothing"] = static_cast<double>(quietFrames) / totalFrames;
    state.counters["level_number"] = level + 1;
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
}
BENCHMARK(BM_LongestLevelPlayedHeadless)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
