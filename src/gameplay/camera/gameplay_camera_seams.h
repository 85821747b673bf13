// Connects the camera to the game flow: the game controller initialises the camera controller, and the
// level controller gives the gameplay virtual camera the level's preset and the squad to follow.
#pragma once

namespace Virelo {

class CameraController;

class GameplayCameraSeams {
public:
    // Fills the camera slots of GameSceneSeams and LevelSeams; they do nothing once the controller is gone.
    static void Install(CameraController& controller);
};

}  // namespace Virelo
