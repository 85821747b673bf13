/*
 * Keeps one shared state record through which the static calls find the instance, the
 * type-to-index map, the active camera and the blend flag. Init fills it; SwitchTo changes the
 * active camera at once or leaves the change to a CameraBlendCase. LateUpdate then copies either
 * the blend's pose or the active camera's pose onto the engine camera. Until Init has run, lookups
 * return null and the apply calls do nothing.
 */
#include "gameplay/camera/camera_controller.h"

#include <map>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_blend_case.h"
#include "gameplay/camera/virtual_camera.h"
#include "gameplay/content/camera_data.h"

namespace Virelo {
namespace {

// cameraIndices holds positions in the instance's virtualCameras, not pointers, so it means
// nothing without the instance it was built from.
struct CameraState {
    Engine::Ref<CameraController> instance;
    Engine::Ref<Engine::Camera> mainCamera;
    std::map<CameraType, size_t> cameraIndices;
    Engine::Ref<VirtualCamera> activeCamera;
    bool isBlending = false;
};

// A function-local static is built on first use, so code that runs during static initialisation
// also finds it ready.
CameraState& State() {
    static CameraState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "CameraController.ResetStatics",
                                                   [] { CameraController::ResetStatics(); });

void LogNotFound(CameraType type) {
    Engine::Debug::LogErrorf("Camera of type {0} not found.", CameraTypeName(type));
}

}  // namespace

void CameraController::Init() {
    // Comes first because a running blend's completion writes activeCamera, and would later
    // overwrite the choice made below.
    StopBlend();
    CameraState& state = State();
    // Must be set before the GetCamera call below, which looks the camera up through the instance.
    state.instance = this;
    state.mainCamera = GetComponent<Engine::Camera>();
    state.cameraIndices.clear();
    state.activeCamera = nullptr;
    for (size_t i = 0; i < virtualCameras.size(); ++i) {
        VirtualCamera* camera = virtualCameras[i].Get();
        if (camera == nullptr) continue;
        camera->Init();
        // The stored index counts null entries too: with {null, gameplay camera} the type maps to
        // 1. emplace leaves an existing entry as it is, so a later camera of the same type is
        // initialised but GetCamera does not return it.
        if (!state.cameraIndices.emplace(camera->GetCameraType(), i).second) {
            Engine::Debug::LogWarningf("[CameraController] A second camera of type {0} is ignored.",
                                       CameraTypeName(camera->GetCameraType()));
        }
    }
    VirtualCamera* first = GetCamera(firstCamera);
    if (first == nullptr) {
        LogNotFound(firstCamera);
        return;
    }
    state.activeCamera = first;
    first->SetIsActive(true);
    ApplyActive();
}

Engine::Camera* CameraController::MainCamera() {
    return State().mainCamera.Get();
}

VirtualCamera* CameraController::ActiveVirtualCamera() {
    return State().activeCamera.Get();
}

bool CameraController::IsBlending() {
    return State().isBlending;
}

VirtualCamera* CameraController::GetCamera(CameraType type) {
    const CameraState& state = State();
    const CameraController* controller = state.instance.Get();
    if (controller == nullptr) return nullptr;
    const auto found = state.cameraIndices.find(type);
    // virtualCameras is public and may have shrunk since Init, so the index is checked again
    // before use.
    if (found == state.cameraIndices.end() || found->second >= controller->virtualCameras.size())
        return nullptr;
    return controller->virtualCameras[found->second].Get();
}

// Changes the virtual camera only; the engine camera gets the new values the next time a pose is
// applied.
void CameraController::ApplyGameplayPreset(const CameraData& preset) {
    VirtualCamera* camera = GetCamera(CameraType::Gameplay);
    if (camera == nullptr) return;
    camera->SetFollowOffset(preset.followOffset);
    camera->SetRotation(preset.rotation);
    camera->SetFov(preset.fov);
}

void CameraController::FollowWithGameplayCamera(Engine::Transform* target) {
    VirtualCamera* camera = GetCamera(CameraType::Gameplay);
    if (camera == nullptr) return;
    camera->SetTarget(target);
}

void CameraController::ApplyActive() {
    const VirtualCamera* active = ActiveVirtualCamera();
    if (active == nullptr) return;
    Apply(active->LocalData());
}

void CameraController::Apply(const CameraLocalData& data) {
    const VirtualCamera* active = ActiveVirtualCamera();
    // The active camera's target is tested even when the data comes from a blend, so a blend away
    // from a camera without a target leaves the engine camera where it is.
    if (active == nullptr || active->Target() == nullptr) return;
    Engine::Camera* camera = MainCamera();
    if (camera == nullptr) return;
    camera->fieldOfView = data.fov;
    camera->nearClipPlane = data.nearClipPlane;
    camera->farClipPlane = data.farClipPlane;
    camera->transform()->SetPosition(data.position);
    camera->transform()->SetRotation(data.rotation);
}

// Pairs are directed: an entry for first to second is not used for the way back. With no instance
// the result is the struct's own default, 0.5 s with SineInOut.
CameraBlendData CameraController::GetBlend(CameraType from, CameraType to) {
    const CameraController* controller = State().instance.Get();
    if (controller == nullptr) return {};
    for (const CameraBlendSettings& settings : controller->blendSettings) {
        if (settings.firstCameraType == from && settings.secondCameraType == to) return settings.blendData;
    }
    return controller->defaultBlendData;
}

void CameraController::SwitchTo(CameraType type) {
    CameraState& state = State();
    VirtualCamera* active = state.activeCamera.Get();
    if (active != nullptr && active->GetCameraType() == type) return;
    VirtualCamera* camera = GetCamera(type);
    // Checked before StopBlend, so asking for an unregistered type leaves a running blend and the
    // active camera untouched.
    if (camera == nullptr) {
        LogNotFound(type);
        return;
    }
    CameraController* controller = state.instance.Get();
    // A switch during a blend starts over from the camera still active.
    if (controller != nullptr) controller->StopBlend();
    if (active != nullptr) {
        const CameraBlendData blend = GetBlend(active->GetCameraType(), type);
        // A time of 0 or less falls through to the immediate switch. With 0.5, activeCamera stays
        // the starting camera for that half second and changes only on completion.
        if (blend.BlendTime > 0.0f) {
            // Raised before the case is built, because the case starts at once and its completion
            // is what lowers the flag.
            state.isBlending = true;
            // The callback runs later, when either camera may be gone, so it holds references and
            // checks each one.
            const Engine::Ref<VirtualCamera> fromRef(active);
            const Engine::Ref<VirtualCamera> toRef(camera);
            controller->blendCase_ = std::make_unique<CameraBlendCase>(
                *active, *camera, blend,
                [fromRef, toRef] {
                    CameraState& done = State();
                    if (VirtualCamera* from = fromRef.Get()) from->SetIsActive(false);
                    done.activeCamera = toRef;
                    if (VirtualCamera* to = toRef.Get()) to->SetIsActive(true);
                    // Only the flag is lowered here. The finished case stays in blendCase_ until
                    // the next StopBlend or the controller's end, and LateUpdate ignores it.
                    done.isBlending = false;
                },
                controller);
            return;
        }
        active->SetIsActive(false);
    }
    state.activeCamera = camera;
    camera->SetIsActive(true);
    ApplyActive();
}

void CameraController::LateUpdate() {
    const CameraState& state = State();
    if (state.activeCamera.Get() == nullptr) return;
    if (state.isBlending && blendCase_ != nullptr) {
        Apply(blendCase_->CurrentData());
        return;
    }
    ApplyActive();
}

void CameraController::OnDestroy() {
    StopBlend();
    const CameraController* instance = State().instance.Get();
    // A controller that another one has replaced as the instance must not clear the state its
    // successor now uses.
    if (instance != nullptr && instance != this) return;
    ResetStatics();
}

// Stop skips the completion callback, so the flag has to be lowered here; activeCamera remains the
// camera the blend started from. Only the instance may lower it, since the flag is shared.
void CameraController::StopBlend() {
    if (blendCase_ != nullptr) blendCase_->Stop();
    blendCase_.reset();
    if (State().instance.Get() == this) State().isBlending = false;
}

void CameraController::ResetStatics() {
    // Assigning a fresh record also resets fields added to CameraState later.
    State() = CameraState{};
}

}  // namespace Virelo
