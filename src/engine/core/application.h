// What game code asks of the running application.
#pragma once

#include <string>

#include "engine/core/world.h"

namespace Engine {

class Application {
public:
    // Ends the program after the current frame, with the orderly quit.
    static void Quit() { World::Current().RequestQuit(); }
    static std::string Version() { return KESTRUN_VERSION; }
};

}  // namespace Engine
