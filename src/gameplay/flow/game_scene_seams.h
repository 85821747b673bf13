// The scene parts the game controller sets up that are not built yet: the gameplay camera and the drops.
// The scene (or a test) fills these slots; each does nothing until then.
#pragma once

#include <functional>

namespace Virelo {

struct GameSceneSeams {
    std::function<void()> cameraInit = [] {};
    std::function<void()> dropInit = [] {};
    std::function<void()> dropUnload = [] {};

    static GameSceneSeams& Installed();
    static void Reset();
};

}  // namespace Virelo
