// Starts the game from parsed options: start-up stages, platform services, the world and its scenes, the
// frame loop, the orderly quit, and the run figures with --stats. Returns the process exit code.
#pragma once

#include "app/command_line.h"

namespace Virelo {

int RunGame(const CommandLineOptions& options);

}  // namespace Virelo
