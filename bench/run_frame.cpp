// The software render of a 540x960 frame of a run, one case per movement mode: the shipped game scene
// started as the game starts it, a real level opened from the menu's play and stepped a few seconds into
// the run so the squad, gates, obstacles, enemies and their texts are in view, then the frame drawn again
// and again into an offscreen SDL backend. Only Graphics::DrawFrame is timed (gather, UI pass, paint,
// rasterise); the world stands still between draws. Allocations per frame are reported too: a warm frame
// should allocate nothing.
#include "allocation_counter.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_app.h"
#include "engine/core/clock.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/platform_services.h"
#include "engine/render/graphics.h"
#include "engine/render/render_frame.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sdl_video.h"
#include "engine/text/text_service.h"
#include "engine/ui/ui_system.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/levels_database.h"

namespace {

constexpr double kFrameStep = 1.0 / 60.0;
constexpr Engine::ScreenSize kScreen{540, 960};

// Levels of the play order (1-based) chosen for a full view: gates, a crate and enemies within the
// camera's reach after `seconds` of running unsteered, and the squad still standing.
struct RunCase {
    int levelNumber;
    Virelo::MovementModeType mode;
    double seconds;
};
constexpr RunCase kClassic{7, Virelo::MovementModeType::Classic, 4.3};
constexpr RunCase kSideways{3, Virelo::MovementModeType::Sideways, 3.2};

void StepSeconds(Engine::World& world, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrameStep + 0.5); ++i)
        world.Step();
}

void DrawRunFrame(benchmark::State& state, const RunCase& run) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    Engine::PlatformServices::InstallFakes().screen->SetSize(kScreen.width, kScreen.height);
    if (!Engine::TextService::Init().ok) {
        state.SkipWithError("the fonts cannot be loaded");
        return;
    }
    auto video = Engine::SdlVideo::Start(Engine::SdlVideo::Driver::Offscreen);
    if (video == nullptr) {
        state.SkipWithError("SDL video did not start");
        return;
    }
    {
        Engine::World world(std::make_unique<Engine::ManualClock>(kFrameStep));
        Engine::Graphics::Install(Engine::SdlRenderBackend::Offscreen(kScreen, KESTRUN_SPRITES_DIR));
        Engine::UiSystem::InstallUiPass();
        Virelo::PrepareGameWorld(world, Virelo::GameWorldOptions{.playLevel = run.levelNumber});
        world.LoadSceneNow(0);
        // The loading screen, then the menu's play opens the level's run.
        for (int i = 0; i < 600 && !Virelo::GameController::IsGameActive(); ++i)
            world.Step();

        auto* levels = Virelo::LevelController::Instance();
        const int index = run.levelNumber - 1;
        if (!Virelo::GameController::IsGameActive() || levels == nullptr || levels->Database() == nullptr ||
            levels->LoadedLevelIndex() != index ||
            levels->Database()->levels[index]->movementMode != run.mode) {
            state.SkipWithError("no run of the level of this movement mode started");
        } else {
            StepSeconds(world, run.seconds);
            if (!Virelo::GameController::IsGameActive()) {
                state.SkipWithError("the run ended before the frame was drawn");
            } else {
                Engine::Graphics::DrawFrame();  // warm: buffers and textures reach their size
                const long long before = BenchAllocations::count.load();
                for (auto _ : state)
                    Engine::Graphics::DrawFrame();
                state.counters["allocations_per_frame"] =
                    static_cast<double>(BenchAllocations::count.load() - before) /
                    static_cast<double>(state.iterations());
                const Engine::RenderFrame& frame = Engine::Graphics::LastFrame();
                state.counters["shapes"] = static_cast<double>(frame.shapes.size());
                state.counters["sprites"] = static_cast<double>(frame.sprites.size());
                state.counters["level_number"] = run.levelNumber;
            }
        }
        Engine::Graphics::Reset();
    }
    Engine::TextService::Shutdown();
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
}

void BM_RunFrameClassic(benchmark::State& state) {
    DrawRunFrame(state, kClassic);
}
BENCHMARK(BM_RunFrameClassic)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunFrameSideways(benchmark::State& state) {
    DrawRunFrame(state, kSideways);
}
BENCHMARK(BM_RunFrameSideways)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
