// The scene parts the game controller sets up that sit in modules above the game flow: the gameplay camera
// and the drops. The game scene (or a test) fills these slots; each does nothing until then.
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
