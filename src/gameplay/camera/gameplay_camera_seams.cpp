#include "gameplay/camera/gameplay_camera_seams.h"

#include "engine/core/ref.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/virtual_camera.h"
#include "gameplay/content/camera_data.h"
#include "gameplay/flow/game_scene_seams.h"
#include "gameplay/flow/level_seams.h"

namespace Virelo {

void GameplayCameraSeams::Install(CameraController& controller) {
    const Engine::Ref<CameraController> controllerRef(&controller);
    GameSceneSeams::Installed().cameraInit = [controllerRef] {
        if (CameraController* live = controllerRef.Get()) live->Init();
    };
    LevelSeams& seams = LevelSeams::Installed();
    seams.cameraApply = [](const CameraData& preset) {
        VirtualCamera* camera = CameraController::GetCamera(CameraType::Gameplay);
        if (camera == nullptr) return;
        camera->SetFollowOffset(preset.followOffset);
        camera->SetRotation(preset.rotation);
        camera->SetFov(preset.fov);
    };
    seams.cameraFollow = [](Engine::Transform* target) {
        VirtualCamera* camera = CameraController::GetCamera(CameraType::Gameplay);
        if (camera == nullptr) return;
        camera->SetTarget(target);
    };
}

}  // namespace Virelo
