// The content pack's longest level played headless as a guest, with a scripted finger dragging the squad
// along a route through it. Two figures, each iteration one level: `run` times the run alone, from the
// main menu's play to the end of the run; `whole_cycle` times the whole cycle a player goes through: the
// level's load, the run, the complete page (or the game-over page) and the way back to the menu.
// Reported: the timed frames per wall-clock second (`fps`), the frames of each part, and allocations per
// run frame, with the share of run frames that allocate nothing: only frames that spawn (a pool growing)
// may allocate.
#include "allocation_counter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "app/game_app.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/fake_screen.h"
#include "engine/platform/platform_services.h"
#include "engine/text/text_service.h"
#include "framework/ui/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/movement/input_handler.h"
#include "gameplay/squad/player_behavior.h"
#include "screens/login/ui_login_panel.h"
#include "screens/pages/ui_complete.h"
#include "screens/pages/ui_game.h"
#include "screens/pages/ui_game_over.h"
#include "screens/pages/ui_main_menu.h"

namespace {

constexpr double kFrameStep = 1.0 / 60.0;
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kFrameLimit = 60 * 120;  // a run that never ends stops here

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

// The route through the longest level: the lane (x) to hold from each road position (z) on. It takes the
// health and money gates, passes the wall at the road's middle on the right and goes between the enemies
// and between the last two walls.
struct Waypoint {
    float z;
    float x;
};
constexpr Waypoint kRoute[] = {{0, 0},  {10, -1.35f}, {26, -1.35f}, {33, 1.35f}, {52, 1.35f},
                               {62, 2}, {88, 2},      {95, 0},      {200, 0}};

float LaneAt(float z) {
    const Waypoint* previous = &kRoute[0];
    for (const Waypoint& next : kRoute) {
        if (z < next.z) {
            const float t = (z - previous->z) / std::max(next.z - previous->z, 1e-3f);
            return previous->x + (next.x - previous->x) * std::clamp(t, 0.0f, 1.0f);
        }
        previous = &next;
    }
    return kRoute[std::size(kRoute) - 1].x;
}

// A finger held on the screen that drags the squad toward the route's lane, as fast as a thumb would.
class ScriptedFinger {
public:
    void Press() {
        position_ = {kScreenWidth * 0.5f, kScreenHeight * 0.5f};
        Engine::Input::InjectPointerDown(position_);
    }
    void Steer(const Virelo::PlayerBehavior& squad, float sensitivity) {
        constexpr float kMostPerFrame = 0.15f;  // units of road
        const float wanted = LaneAt(squad.transform()->position().z) - squad.SquadX();
        const float step = std::clamp(wanted, -kMostPerFrame, kMostPerFrame);
        position_.x += step / sensitivity * static_cast<float>(kScreenWidth);
        Engine::Input::InjectPointerMove(position_);
    }
    void Release() { Engine::Input::InjectPointerUp(position_); }

private:
    glm::vec2 position_{0.0f};
};

// The login panel covers the menu at start, and takes every press: the guest's button lets the player in
// once the version check has answered (with no backend it fails at once, which lets the player in).
bool PassLoginPanelAsGuest(Engine::World& world) {
    const Engine::GameObject* object = Engine::GameObject::Find("Login Panel");
    auto* panel = object != nullptr ? object->GetComponent<Virelo::UILoginPanel>() : nullptr;
    if (panel == nullptr || !panel->IsShown()) return true;
    for (int i = 0; i < 600 && panel->enableVersionCheck && !panel->IsVersionOk(); ++i)
        world.Step();
    if (panel->guestButton == nullptr) return false;
    panel->guestButton->onClick.Invoke();
    for (int i = 0; i < 60 && panel->IsShown(); ++i)
        world.Step();
    return !panel->IsShown();
}

enum class Measured { Run, WholeCycle };

void BM_LongestLevel(benchmark::State& state, Measured measured) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    Engine::FakePlatform& fakes = Engine::PlatformServices::InstallFakes();
    fakes.screen->SetSize(kScreenWidth, kScreenHeight);
    if (!Engine::TextService::Init().ok) {
        state.SkipWithError("the fonts cannot be loaded");
        return;
    }
    Engine::World world(std::make_unique<Engine::ManualClock>(kFrameStep));
    Virelo::PrepareGameWorld(world);
    world.LoadSceneNow(0);
    for (int i = 0; i < 240; ++i)
        world.Step();  // the loading screen, then the game scene's menu
    auto* levels = Virelo::LevelController::Instance();
    if (levels == nullptr || levels->Database() == nullptr) {
        state.SkipWithError("the game scene has no levels");
        return;
    }
    const int level = LongestLevel(*levels->Database());

    const Virelo::UIGame* page = Virelo::UIController::FindPage<Virelo::UIGame>();
    if (page == nullptr || page->inputHandler == nullptr) {
        state.SkipWithError("the in-game page has no input handler");
        return;
    }
    if (!PassLoginPanelAsGuest(world)) {
        state.SkipWithError("the login panel does not let a guest in");
        return;
    }
    const float sensitivity = page->inputHandler->dragSensitivity;
    ScriptedFinger finger;
    // Timing pauses around what the measured part leaves out.
    const auto leaveOut = [&](bool left) {
        if (measured != Measured::Run) return;
        if (left) {
            state.PauseTiming();
        } else {
            state.ResumeTiming();
        }
    };
    int won = 0;
    long long runFrames = 0;
    long long pageFrames = 0;
    long long quietFrames = 0;
    long long quietAllocations = 0;
    long long allocations = 0;
    for (auto _ : state) {
        leaveOut(true);
        Virelo::GameController::SetStoredLevelIndex(level);
        levels->LoadLevel(level);
        leaveOut(false);
        Virelo::GameController::StartLevel();
        finger.Press();
        const long long runStart = BenchAllocations::count.load();
        for (int f = 0; f < kFrameLimit && Virelo::GameController::IsGameActive(); ++f) {
            if (const Virelo::PlayerBehavior* squad = Virelo::PlayerBehavior::Instance())
                finger.Steer(*squad, sensitivity);
            const long long before = BenchAllocations::count.load();
            world.Step();
            const long long made = BenchAllocations::count.load() - before;
            ++runFrames;
            // The first frames of a run start the squad and its pools; later frames that allocated
            // nothing are the steady state the figure is about.
            if (f >= 10 && made == 0) ++quietFrames;
            if (f >= 10) quietAllocations += made;
        }
        allocations += BenchAllocations::count.load() - runStart;
        finger.Release();
        // The run stops at the second finish; the chest's delayed completion opens the complete page.
        leaveOut(true);
        for (int i = 0; i < 240 && !Virelo::UIController::IsPageVisible<Virelo::UIComplete>() &&
                        !Virelo::UIController::IsPageVisible<Virelo::UIGameOver>();
             ++i, ++pageFrames)
            world.Step();
        // Back to the menu as a player goes: the page's continue (a win) or its button to the menu.
        if (Virelo::UIController::IsPageVisible<Virelo::UIComplete>()) {
            ++won;
            Virelo::UIController::FindPage<Virelo::UIComplete>()->noThanksButton->onClick.Invoke();
        } else if (Virelo::UIController::IsPageVisible<Virelo::UIGameOver>()) {
            Virelo::UIController::FindPage<Virelo::UIGameOver>()->noThanksButton->onClick.Invoke();
        }
        for (int i = 0; i < 120 && !Virelo::UIController::IsPageVisible<Virelo::UIMainMenu>();
             ++i, ++pageFrames)
            world.Step();
        leaveOut(false);
    }
    const auto runs = static_cast<double>(state.iterations());
    const auto timedFrames =
        static_cast<double>(measured == Measured::Run ? runFrames : runFrames + pageFrames);
    state.counters["fps"] = benchmark::Counter(timedFrames, benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = static_cast<double>(runFrames) / runs;
    state.counters["frames_after_run"] = static_cast<double>(pageFrames) / runs;
    const auto frames = static_cast<double>(runFrames);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocations_per_frame_after_start"] = static_cast<double>(quietAllocations) / frames;
    state.counters["share_of_frames_allocating_nothing"] = static_cast<double>(quietFrames) / frames;
    state.counters["level_number"] = level + 1;
    state.counters["runs_won"] = won;
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
}
BENCHMARK_CAPTURE(BM_LongestLevel, run, Measured::Run)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LongestLevel, whole_cycle, Measured::WholeCycle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
