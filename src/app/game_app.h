// Starts the game from parsed options: start-up stages, platform services, the world and its scenes, the
// frame loop, the orderly quit, and the run figures with --stats. Returns the process exit code.
#pragma once

#include "app/command_line.h"
#include "app/game_world_options.h"

namespace Engine {
class World;
}

namespace Virelo {

// What every world that runs the game needs before its first scene, in the game, its tests and its
// benchmarks alike: the framework's and the monetization layer's module types (and the latter's answers to
// the framework), the build list from the start-up settings, and the physics layers with their collision
// matrix. A bad physics file throws the content error naming it.
// The options reach the game scene; tests and benchmarks that press the debug keys turn them on.
void PrepareGameWorld(Engine::World& world, const GameWorldOptions& options = {});
// What of the command line reaches the world.
GameWorldOptions WorldOptionsOf(const CommandLineOptions& options);

// The earliest start-up stage (where release builds drop to errors only), then --log-level over it.
void ApplyStartupLogging(const CommandLineOptions& options);
// After the earliest stage (which forgets any deployment): the host overrides and the field-cipher key.
void ApplyDeployment(const CommandLineOptions& options);

int RunGame(const CommandLineOptions& options);

}  // namespace Virelo
