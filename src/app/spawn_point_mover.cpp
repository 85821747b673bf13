/*
 * On each frame of an active game, puts the squad back at x 0, y 0 and the current level's spawn
 * z; without a squad or level it does nothing.
 */
#include "app/spawn_point_mover.h"

#include "gameplay/flow/game_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/squad/player_behavior.h"

namespace Virelo {

void SpawnPointMover::Update() {
    PlayerBehavior* player = squad.Get();
    const LevelData* level = LevelController::CurrentLevel();
    if (player == nullptr || level == nullptr || !GameController::IsGameActive()) return;
    player->PlaceSquad({0.0f, 0.0f, level->playerSpawnPositionZ});
}

}  // namespace Virelo
