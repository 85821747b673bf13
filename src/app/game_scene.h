// The game scene: the camera, the root canvas with the page controller and its five pages, the music, the
// squad, and the controller object with the game flow, the upgrades, the level controller and the run's
// debug keys when asked for. Building it also installs the pages, the account and the currency hooks the
// flow reaches.
#pragma once

#include "app/game_world_options.h"

namespace Virelo {

void BuildGameScene(const GameWorldOptions& options);

}  // namespace Virelo
