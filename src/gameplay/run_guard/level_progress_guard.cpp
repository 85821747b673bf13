/*
 * Follows one run from start to end and decides whether its completion counts as a win.
 * OnLevelStarted opens the run, OnFinishReached marks the finish, and CompleteLevel closes the run
 * and turns the mark into a pending win that ConsumeWinPending hands out once. These flags, the
 * continue and the revive window share one main-thread state, while level cash and progress level
 * sit in the tallies the progress record also reads. Server upgrade values are matched to upgrade
 * stages here, after which the record is refreshed.
 */
#include "gameplay/run_guard/level_progress_guard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"
#include "framework/save/save_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/progress/run_tallies.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/upgrades/float_upgrade.h"

namespace Virelo {
namespace {

using Upgrades::UpgradeType;

constexpr float kLongestReviveWindow = 10.0f;

// A win is pending only while no run is open: CompleteLevel clears running before it sets
// winPending, and OnLevelStarted clears winPending.
struct GuardState {
    bool running = false;
    bool finishReached = false;
    bool winPending = false;
    bool continueGranted = false;
    bool firstFailTaken = false;
    float reviveWindowEnd = 0.0f;
};

GuardState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static GuardState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "LevelProgressGuard.ResetStatics",
                                                   [] { LevelProgressGuard::ResetStatics(); });

// The index of the stage whose value is nearest; the first of equally near stages wins.
int NearestStage(const FloatUpgrade& upgrade, float value) {
    float best = std::numeric_limits<float>::max();
    int bestIndex = 0;
    for (int i = 0; i < upgrade.StagesCount(); ++i) {
        const float distance = std::fabs(upgrade.StageValue(i) - value);
        // Strictly less, so the first of equals stays: for stages 1.0, 1.5 and 2.0 and the value
        // 1.75, the distances 0.75, 0.25 and 0.25 give index 1.
        if (distance < best) {
            best = distance;
            bestIndex = i;
        }
    }
    return bestIndex;
}

}  // namespace

void LevelProgressGuard::ResetStatics() {
    State() = GuardState();
    RunTallies::Reset();
}

int LevelProgressGuard::LevelCash() {
    return RunTallies::Current().levelCash;
}

void LevelProgressGuard::AddLevelCash(int n) {
    if (n <= 0) return;
    // Cash that arrives once the level is COMPLETE is dropped.
    if (SaveDataController::Instance()->Status() != LevelStatus::kInProgress) return;
    RunTallies& state = RunTallies::Current();
    state.levelCash = SaturatingAdd(state.levelCash, n);
    Engine::Debug::Logf("[LevelProgressGuard] Added {0} cash to level collection. Total: {1}", n,
                        state.levelCash);
}

int LevelProgressGuard::SaturatingAdd(int a, int b) {
    // Summed in 64 bits, which hold the sum of two ints, so the largest int plus 5 is cut back to
    // the largest int instead of overflowing.
    const int64_t sum = int64_t{a} + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int LevelProgressGuard::TakeLevelCash(int n) {
    RunTallies& state = RunTallies::Current();
    // The clamp needs a pool of 0 or more, which the methods here keep. With 30 in the pool,
    // asking for 50 takes 30 and a negative request takes 0.
    const int take = std::clamp(n, 0, state.levelCash);
    state.levelCash -= take;
    return take;
}

void LevelProgressGuard::ClampLevelCash(int max) {
    RunTallies& state = RunTallies::Current();
    // A negative maximum empties the pool.
    state.levelCash = std::max(std::min(state.levelCash, max), 0);
}

// Has no status check, unlike AddLevelCash, so cash taken out can go back even when the level is
// COMPLETE.
void LevelProgressGuard::RestoreLevelCash(int n) {
    if (n <= 0) return;
    RunTallies& state = RunTallies::Current();
    state.levelCash = SaturatingAdd(state.levelCash, n);
    Engine::Debug::Logf("[LevelProgressGuard] Restored {0} unsent level cash. Total: {1}", n,
                        state.levelCash);
}

void LevelProgressGuard::ClearLevelCash() {
    RunTallies::Current().levelCash = 0;
}

int LevelProgressGuard::ProgressLevel() {
    return RunTallies::Current().ProgressLevel();
}

void LevelProgressGuard::SetProgressLevel(int n) {
    RunTallies::Current().progressLevel = n;
}

void LevelProgressGuard::AdvanceProgressLevel() {
    // Starts from the level as read, so an unset 0 counts as 1 and advances to 2.
    RunTallies::Current().progressLevel = SaturatingAdd(ProgressLevel(), 1);
}

// Discards a win still pending from the run before, so it must be consumed before the next level
// starts. The level cash pool is not touched.
void LevelProgressGuard::OnLevelStarted() {
    GuardState& state = State();
    state.running = true;
    state.finishReached = false;
    state.winPending = false;
    state.continueGranted = false;
    state.firstFailTaken = false;
    state.reviveWindowEnd = 0.0f;
}

void LevelProgressGuard::OnFinishReached(const Engine::GameObject* finish) {
    GuardState& state = State();
    if (!state.running || state.finishReached) return;
    const ProgressQueries& queries = ProgressQueries::Installed();
    if (!queries.isGameActive()) return;
    // The finish must be the very object the level kept. The null test matters because keptFinish
    // gives null when there is none, and two nulls would match.
    if (finish == nullptr || finish != queries.keptFinish()) return;
    state.finishReached = true;
}

// Asking uses up the answer: true once, then false until the next OnLevelStarted.
bool LevelProgressGuard::IsFirstFailSinceStart() {
    GuardState& state = State();
    if (state.firstFailTaken) return false;
    state.firstFailTaken = true;
    return true;
}

LevelProgressGuard::RunResult LevelProgressGuard::CompleteLevel() {
    GuardState& state = State();
    if (!state.running) return RunResult::AlreadyEnded;
    // Cleared before the outcome is chosen, so a second call gets AlreadyEnded and one run gives
    // at most one win.
    state.running = false;
    if (state.finishReached) {
        state.finishReached = false;
        state.winPending = true;
        return RunResult::Won;
    }
    Engine::Debug::LogWarning(
        "[LevelProgressGuard] Level completed without reaching the finish line - not counted as a win");
    return RunResult::NotPlayed;
}

bool LevelProgressGuard::ConsumeWinPending() {
    // Reads and clears in one step; IsWinPending looks without clearing.
    return std::exchange(State().winPending, false);
}

bool LevelProgressGuard::IsWinPending() {
    return State().winPending;
}

void LevelProgressGuard::GrantContinue() {
    // A flag, not a count: two grants before a use still give one continue.
    State().continueGranted = true;
}

bool LevelProgressGuard::HasContinue() {
    return State().continueGranted;
}

bool LevelProgressGuard::ConsumeContinue() {
    return std::exchange(State().continueGranted, false);
}

void LevelProgressGuard::StartReviveWindow(float seconds) {
    // NaN would make the window's end unordered; it protects for nothing.
    const float length = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, kLongestReviveWindow);
    // Replaces an earlier window, even a longer one: at time 20, 3 seconds end it at 23, and 60
    // seconds are cut to 10 and end it at 30.
    State().reviveWindowEnd = Engine::Time::CurrentTime() + length;
}

bool LevelProgressGuard::InReviveWindow() {
    return Engine::Time::CurrentTime() < State().reviveWindowEnd;
}

void LevelProgressGuard::ApplyServerUpgradeValue(UpgradeType type, float value) {
    // NaN or infinity would be nearer to no stage, and NearestStage would then fall back to index
    // 0, the first stage.
    if (!std::isfinite(value)) {
        Engine::Debug::LogWarningf("[LevelProgressGuard] Server value {0} for {1} is not a number - ignored",
                                   value, Upgrades::UpgradeTypeName(type));
        return;
    }
    const std::shared_ptr<FloatUpgrade> upgrade = UpgradesController::GetUpgrade<FloatUpgrade>(type);
    if (upgrade == nullptr || upgrade->StagesCount() == 0) return;
    upgrade->SetUpgradeLevel(NearestStage(*upgrade, value));
    SaveController::MarkSaveRequired();  // so the server's stage is also the one the save file keeps
    // Comes after the stage is set, so the record takes the matched stage's value and not the raw
    // one from the server.
    SaveDataController::Instance()->Snapshot();
}

void LevelProgressGuard::ApplyServerDamage(float value) {
    ApplyServerUpgradeValue(UpgradeType::Damage, value);
}

void LevelProgressGuard::ApplyServerFireRate(float value) {
    ApplyServerUpgradeValue(UpgradeType::FireRate, value);
}

void LevelProgressGuard::ApplyServerHealth(int value) {
    ApplyServerUpgradeValue(UpgradeType::PlayerHealth, static_cast<float>(value));
}

}  // namespace Virelo
