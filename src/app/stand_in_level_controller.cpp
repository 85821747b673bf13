/*
 * Keeps a loaded flag and a level index, with the road's visibility following the flag. LoadLevel
 * sets both, and LoadedRewardAmount and StartLevel then read the index it left. Update turns key
 * presses into game-controller calls while a game is active and not paused.
 */
#include "app/stand_in_level_controller.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_numbers.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {

void StandInLevelController::Init() {
    ShowRoad(false);
}

LevelLoadResult StandInLevelController::LoadLevel(int index) {
    // Unloading comes first, so a refused index leaves no level loaded and the road hidden, while
    // index_ keeps its earlier value.
    UnloadLevel();
    if (index < 0 || index >= LevelCount()) {
        Engine::Debug::LogErrorf("{} There is no level {}", Tag(), LevelNumbers::NumberOf(index));
        return LevelLoadResult::Failed;
    }
    loaded_ = true;
    index_ = index;
    ShowRoad(true);
    return LevelLoadResult::Loaded;
}

std::optional<int> StandInLevelController::LoadedRewardAmount() const {
    if (!loaded_) return std::nullopt;
    // The index is in range because LoadLevel checked it against levelRewards before setting
    // loaded_; the vector must not shrink while a level is loaded.
    return levelRewards[static_cast<size_t>(index_)];
}

void StandInLevelController::StartLevel() {
    if (GameController::IsGameActive()) {
        Engine::Debug::LogWarningf("{} A level is already being played", Tag());
        return;
    }
    Engine::Debug::Logf("{} Level {} started: F fails it, C completes it", Tag(),
                        LevelNumbers::NumberOf(index_));
}

void StandInLevelController::Revive() {
    if (!LevelProgressGuard::ConsumeContinue()) return;
    Engine::Debug::Logf("{} The squad is back on the road", Tag());
}

void StandInLevelController::UnloadLevel() {
    loaded_ = false;
    ShowRoad(false);
}

void StandInLevelController::ShowRoad(bool shown) {
    if (Engine::GameObject* object = road.Get()) object->SetActive(shown);
}

void StandInLevelController::Update() {
    if (!GameController::IsGameActive() || GameController::IsPaused()) return;
    // With both keys pressed in one frame F wins, since C is looked at only when F was not
    // pressed.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F)) {
        GameController::FailLevel();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::C)) {
        LevelProgressGuard::OnFinishReached(finish.Get());
        GameController::CompleteLevel();
    }
}

}  // namespace Virelo
