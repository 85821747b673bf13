// The scenes of the game in build order: 0 is the start-up scene, 1 the game scene.
#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace Virelo {

std::vector<Engine::SceneDefinition> BuildList();

}  // namespace Virelo
