// The scenes of the game in build order: 0 is the start-up scene, 1 the game scene, or the example scene
// the options ask for (the loader starts the scene after the start-up one), with the game scene after it.
#pragma once

#include <memory>
#include <vector>

#include "app/game_world_options.h"
#include "engine/core/scene.h"

namespace Virelo {

class ProjectInitSettings;

std::vector<Engine::SceneDefinition> BuildList(const std::shared_ptr<ProjectInitSettings>& settings,
                                               const GameWorldOptions& options);

}  // namespace Virelo
