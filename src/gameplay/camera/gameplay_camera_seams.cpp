/*
 * Puts a lambda into the shared cameraInit slot that looks the controller up through an
 * Engine::Ref at each call, then runs its Init.
 */
#include "gameplay/camera/gameplay_camera_seams.h"

#include "engine/core/ref.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/flow/game_scene_seams.h"

namespace Virelo {

void GameplayCameraSeams::Install(CameraController& controller) {
    const Engine::Ref<CameraController> controllerRef(&controller);
    GameSceneSeams::Installed().cameraInit = [controllerRef] {
        if (CameraController* live = controllerRef.Get()) live->Init();
    };
}

}  // namespace Virelo
