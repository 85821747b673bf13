/*
 * Polls two keys each frame and fails or completes the level, but only while a game is active and
 * not paused.
 */
#include "app/run_debug_keys.h"

#include "engine/input/input.h"
#include "gameplay/flow/base_level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {

void RunDebugKeys::Update() {
    if (!GameController::IsGameActive() || GameController::IsPaused()) return;
    // F is tested first, so it wins if both keys go down in one frame.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F)) {
        GameController::FailLevel();
    } else if (Engine::Input::GetKeyDown(Engine::KeyCode::C)) {
        if (const BaseLevelController* levels = GameController::LevelController())
            LevelProgressGuard::OnFinishReached(levels->KeptFinish());
        GameController::CompleteLevel();
    }
}

}  // namespace Virelo
