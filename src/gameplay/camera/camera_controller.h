// The object that carries the engine camera: it registers the virtual cameras by type, copies the active
// one's pose onto the engine camera after every frame's updates, and switches cameras, at once or with a
// timed, eased blend. Its operations are static over the one instance Init made, as the game calls them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "gameplay/camera/camera_blend_case.h"
#include "gameplay/camera/camera_blend_data.h"
#include "gameplay/camera/camera_local_data.h"
#include "gameplay/camera/camera_type.h"
#include "gameplay/camera/virtual_camera.h"

namespace Engine {
class Camera;
}

namespace Virelo {

class CameraData;

class CameraController : public Engine::Component {
    ENGINE_COMPONENT(CameraController, "Virelo.CameraController")
    // After every virtual camera's follow, so the pose it copies is this frame's.
    ENGINE_EXECUTION_ORDER(1000)
public:
    CameraType firstCamera = CameraType::Gameplay;
    std::vector<Engine::Ref<VirtualCamera>> virtualCameras;
    std::vector<CameraBlendSettings> blendSettings;
    CameraBlendData defaultBlendData;

    // Becomes the instance, initialises and registers the virtual cameras (the first of each type wins),
    // makes firstCamera's camera active and applies it.
    void Init();

    static Engine::Camera* MainCamera();
    static VirtualCamera* ActiveVirtualCamera();
    static bool IsBlending();
    // The camera registered for the type; null when there is none.
    static VirtualCamera* GetCamera(CameraType type);
    // A level's preset on the gameplay camera: its offset, rotation and lens. No gameplay camera: nothing.
    static void ApplyGameplayPreset(const CameraData& preset);
    // The gameplay camera follows the target (null: nothing to follow). No gameplay camera: nothing.
    static void FollowWithGameplayCamera(Engine::Transform* target);
    static void ApplyActive();
    // Sets the engine camera's lens and pose, only while the active camera has a target.
    static void Apply(const CameraLocalData& data);
    // The first matching pair's blend, else the default.
    static CameraBlendData GetBlend(CameraType from, CameraType to);
    static void SwitchTo(CameraType type);

    void LateUpdate() override;
    void OnDestroy() override;

    static void ResetStatics();

private:
    // Ends a running blend without completing it.
    void StopBlend();

    std::unique_ptr<CameraBlendCase> blendCase_;
};

}  // namespace Virelo
