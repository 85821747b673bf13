// Connects the camera to the game flow: the game controller, in a module below the camera, initialises
// the camera controller through the game scene seams.
#pragma once

namespace Virelo {

class CameraController;

class GameplayCameraSeams {
public:
    // Fills the camera slot of GameSceneSeams; it does nothing once the controller is gone.
    static void Install(CameraController& controller);
};

}  // namespace Virelo
