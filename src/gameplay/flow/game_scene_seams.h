// The game controller's hook for the calls that have to go up: `flow` sits below `camera` and `drops`, yet
// the controller initialises the camera and the drops in its start-up order and unloads the drops with
// the level. The modules above fill these slots (the camera through GameplayCameraSeams, the drops from
// the game scene) or a test does; each does nothing until then.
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
