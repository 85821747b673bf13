/*
 * Checks how virtual cameras drive the engine camera. Each has an offset, a rotation, a lens and a
 * target; the controller registers them by type in Init, makes one active and lets it place the
 * engine camera during the frame. The usual order is to add cameras, call Init, set targets, Step
 * and read the engine camera. The squad stands at (1, 0, 30), so an offset of (0, 20, -20) puts
 * the camera at (1, 20, 10). A switch to another type either jumps or blends over time.
 */
#include "gameplay/camera/camera_controller.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "gameplay/camera/camera_test.h"
#include "gameplay/camera/gameplay_camera_seams.h"
#include "gameplay/content/camera_data.h"
#include "gameplay/flow/game_scene_seams.h"

namespace GameplayTest {
namespace {

using Virelo::CameraController;
using Virelo::CameraType;
using Virelo::VirtualCamera;

// Moves its object along +z in the per-frame update, as the squad does.
class Walker : public Engine::Component {
    ENGINE_COMPONENT(Walker, "Test.Walker")
public:
    // Moves one unit per frame, so a camera that read the target before this ran would end up one
    // unit short.
    void Update() override {
        transform()->SetPosition(transform()->position() + glm::vec3(0.0f, 0.0f, 1.0f));
    }
};

TEST_F(CameraTest, TheCameraSitsAtTheSquadPlusTheOffsetInTheSameFrame) {
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {0.0f, 20.0f, -20.0f});
    controller_->Init();
    gameplay->SetTarget(squad_);
    Step();
    ExpectNearVec(camera_->transform()->position(), {1.0f, 20.0f, 10.0f});

    // A target that moves every frame is followed without a frame's lag.
    squad_->gameObject()->AddComponent<Walker>();
    // Three frames take the squad from z 30 to 33, and 33 - 20 = 13. A camera placed before the
    // squad moved would be at 12.
    Step(3);
    ExpectNearVec(squad_->position(), {1.0f, 0.0f, 33.0f});
    ExpectNearVec(camera_->transform()->position(), {1.0f, 20.0f, 13.0f});
}

TEST_F(CameraTest, PresetsSetTheLensAndTurnTheCameraWithoutMovingIt) {
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {0.0f, 20.0f, -20.0f});
    gameplay->nearClipPlane = 0.5f;
    gameplay->farClipPlane = 300.0f;
    controller_->Init();
    gameplay->SetTarget(squad_);
    Step();
    const glm::vec3 before = camera_->transform()->position();

    // Turning 45 degrees about x tips the view down to (0, -sin 45, cos 45). The position stays,
    // so the offset is applied in world axes and does not turn with the camera.
    gameplay->SetRotation({45.0f, 0.0f, 0.0f});
    gameplay->SetFov(40.0f);
    Step();
    ExpectNearVec(camera_->transform()->position(), before);
    const float half = 0.70710678f;
    ExpectNearVec(camera_->transform()->forward(), {0.0f, -half, half});
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(camera_->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera_->farClipPlane, 300.0f);

    gameplay->SetFollowOffset({0.0f, 10.0f, -5.0f});
    Step();
    ExpectNearVec(camera_->transform()->position(), {1.0f, 10.0f, 25.0f});
}

TEST_F(CameraTest, WithoutATargetTheEngineCameraIsLeftAlone) {
    camera_->transform()->SetPosition({0.0f, 9.0f, -9.0f});
    camera_->fieldOfView = 50.0f;
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {0.0f, 20.0f, -20.0f}, 70.0f);
    controller_->Init();
    Step(2);
    // Without a target the virtual camera is disabled yet remains the active one, so giving it a
    // target later is enough to start it.
    EXPECT_FALSE(gameplay->enabled());
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), gameplay);
    ExpectNearVec(camera_->transform()->position(), {0.0f, 9.0f, -9.0f});
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 50.0f);

    // A target whose object is gone counts as none (its last frame still applied).
    gameplay->SetTarget(squad_);
    Engine::GameObject::Destroy(squad_->gameObject());
    Step();
    EXPECT_EQ(gameplay->Target(), nullptr);
    // The frame in which the squad was destroyed still applied the lens of 70, so the value is put
    // back first; two more frames must then leave it at 50.
    camera_->fieldOfView = 50.0f;
    Step(2);
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 50.0f);
}

TEST_F(CameraTest, InitRegistersTheFirstCameraOfEachTypeAndFailsOnAMissingFirstCamera) {
    VirtualCamera* first = AddVirtual(CameraType::Gameplay, {});
    AddVirtual(CameraType::Gameplay, {});
    // No camera here has this type. Init reports that and leaves no camera active, but the
    // registered cameras and the main camera are still in place.
    controller_->firstCamera = kOther;
    controller_->Init();
    EXPECT_EQ(CameraController::GetCamera(CameraType::Gameplay), first);
    EXPECT_EQ(CameraController::GetCamera(kOther), nullptr);
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), nullptr);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Camera of type 1 not found."));
    EXPECT_EQ(CameraController::MainCamera(), camera_);
}

TEST_F(CameraTest, SwitchingToAMissingOrTheActiveTypeChangesNothing) {
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {});
    controller_->Init();
    CameraController::SwitchTo(kOther);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "Camera of type 1 not found."));
    CameraController::SwitchTo(CameraType::Gameplay);
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), gameplay);
    EXPECT_TRUE(gameplay->IsActive());
    EXPECT_FALSE(CameraController::IsBlending());
}

TEST_F(CameraTest, ABlendTimeOfZeroSwitchesAtOnce) {
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {0.0f, 20.0f, -20.0f});
    VirtualCamera* other = AddVirtual(kOther, {0.0f, 5.0f, -5.0f}, 30.0f);
    // A row for this pair takes precedence over the default blend. With a time of zero no blend
    // starts, so the checks right after SwitchTo hold without a frame in between.
    controller_->blendSettings.push_back({CameraType::Gameplay, kOther, {0.0f, Virelo::Ease::Type::Linear}});
    controller_->Init();
    gameplay->SetTarget(squad_);
    other->SetTarget(squad_);
    Step();

    CameraController::SwitchTo(kOther);
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), other);
    EXPECT_TRUE(other->IsActive());
    EXPECT_FALSE(gameplay->IsActive());
    EXPECT_FALSE(CameraController::IsBlending());
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 30.0f);
    Step();
    ExpectNearVec(camera_->transform()->position(), {1.0f, 5.0f, 25.0f});
}

TEST_F(CameraTest, ATimedBlendEasesToTheNewCameraThenHandsOver) {
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {0.0f, 20.0f, -20.0f}, 60.0f);
    VirtualCamera* other = AddVirtual(kOther, {0.0f, 0.0f, -20.0f}, 30.0f);
    controller_->defaultBlendData = {0.5f, Virelo::Ease::Type::Linear};
    controller_->Init();
    gameplay->SetTarget(squad_);
    other->SetTarget(squad_);
    Step();

    CameraController::SwitchTo(kOther);
    EXPECT_TRUE(CameraController::IsBlending());
    EXPECT_TRUE(gameplay->IsBlending());
    EXPECT_TRUE(other->IsBlending());
    // The outgoing camera stays the active one until the blend ends, although both report that
    // they are blending.
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), gameplay);
    Step(10);
    // The height runs from 20 to 0 and the field of view from 60 to 30. Checking just that both
    // lie strictly between keeps the test independent of the exact share reached after ten frames.
    const float height = camera_->transform()->position().y;
    EXPECT_GT(height, 0.0f);
    EXPECT_LT(height, 20.0f);
    EXPECT_GT(camera_->fieldOfView, 30.0f);
    EXPECT_LT(camera_->fieldOfView, 60.0f);

    // Together with the ten frames already run, this goes past the blend time of 0.5 seconds, so
    // the handover has taken place.
    StepSeconds(0.5);
    EXPECT_FALSE(CameraController::IsBlending());
    EXPECT_FALSE(gameplay->IsBlending());
    EXPECT_FALSE(gameplay->IsActive());
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), other);
    EXPECT_TRUE(other->IsActive());
    ExpectNearVec(camera_->transform()->position(), {1.0f, 0.0f, 10.0f});
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 30.0f);
}

TEST_F(CameraTest, ASwitchDuringABlendDropsItAndBlendsFromTheActiveCamera) {
    constexpr auto kThird = static_cast<CameraType>(2);
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {0.0f, 20.0f, -20.0f});
    VirtualCamera* other = AddVirtual(kOther, {0.0f, 0.0f, -20.0f});
    VirtualCamera* third = AddVirtual(kThird, {0.0f, 40.0f, 0.0f});
    controller_->defaultBlendData = {0.5f, Virelo::Ease::Type::Linear};
    controller_->Init();
    for (VirtualCamera* camera : {gameplay, other, third})
        camera->SetTarget(squad_);
    Step();

    CameraController::SwitchTo(kOther);
    Step(10);
    // Gameplay is still the active camera at this point, so the new blend starts from it, and the
    // camera of the dropped blend has never been active.
    CameraController::SwitchTo(kThird);
    EXPECT_FALSE(other->IsBlending());
    EXPECT_TRUE(third->IsBlending());
    // Longer than the 0.5 seconds of either blend, so a first blend left running would have had
    // time to hand over.
    StepSeconds(1.0);
    // The dropped blend never hands over to its camera.
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), third);
    EXPECT_FALSE(other->IsActive());
    EXPECT_FALSE(gameplay->IsActive());
    ExpectNearVec(camera_->transform()->position(), {1.0f, 40.0f, 30.0f});
}

TEST_F(CameraTest, GetBlendTakesTheFirstMatchingPairElseTheDefault) {
    controller_->defaultBlendData = {0.25f, Virelo::Ease::Type::Linear};
    // Pairs have a direction: the first row runs the other way and does not match gameplay to
    // other. The second matches with 2.0 and hides the third, which names the same pair. Gameplay
    // to gameplay has no row and gets the default 0.25.
    controller_->blendSettings = {{kOther, CameraType::Gameplay, {1.0f, Virelo::Ease::Type::QuadIn}},
                                  {CameraType::Gameplay, kOther, {2.0f, Virelo::Ease::Type::QuadOut}},
                                  {CameraType::Gameplay, kOther, {3.0f, Virelo::Ease::Type::QuadIn}}};
    controller_->Init();
    EXPECT_FLOAT_EQ(CameraController::GetBlend(CameraType::Gameplay, kOther).BlendTime, 2.0f);
    EXPECT_EQ(CameraController::GetBlend(CameraType::Gameplay, kOther).BlendEaseType,
              Virelo::Ease::Type::QuadOut);
    EXPECT_FLOAT_EQ(CameraController::GetBlend(CameraType::Gameplay, CameraType::Gameplay).BlendTime, 0.25f);
}

// The game controller initialises the camera through its slot; the level gives it a preset and the squad.
TEST_F(CameraTest, TheFlowSlotInitialisesTheCameraAndTheLevelGivesItThePresetAndTheSquad) {
    // Added with an empty offset, so the position expected at the end can only come from the
    // preset.
    AddVirtual(CameraType::Gameplay, {});
    Virelo::GameplayCameraSeams::Install(*controller_);
    // Install has to run first, since it fills the slot that is called here.
    Virelo::GameSceneSeams::Installed().cameraInit();
    ASSERT_NE(CameraController::ActiveVirtualCamera(), nullptr);

    Virelo::CameraData preset;
    preset.followOffset = {0.0f, 20.0f, -20.0f};
    preset.rotation = {45.0f, 0.0f, 0.0f};
    preset.fov = 40.0f;
    CameraController::ApplyGameplayPreset(preset);
    CameraController::FollowWithGameplayCamera(squad_);
    Step();
    ExpectNearVec(camera_->transform()->position(), {1.0f, 20.0f, 10.0f});
    const float half = 0.70710678f;
    ExpectNearVec(camera_->transform()->forward(), {0.0f, -half, half});
    EXPECT_FLOAT_EQ(camera_->fieldOfView, 40.0f);
}

}  // namespace
}  // namespace GameplayTest
