// Starts the game from parsed options: start-up stages, platform services, the world and its scenes, the
// frame loop, the orderly quit, and the run figures with --stats. Returns the process exit code.
#pragma once

#include "app/command_line.h"

namespace Engine {
class World;
}

namespace Virelo {

// What every world that runs the game needs before its first scene, in the game, its tests and its
// benchmarks alike: the framework's module types, the build list from the start-up settings, and the
// physics layers with their collision matrix. A bad physics file throws the content error naming it.
void PrepareGameWorld(Engine::World& world);

int RunGame(const CommandLineOptions& options);

}  // namespace Virelo
