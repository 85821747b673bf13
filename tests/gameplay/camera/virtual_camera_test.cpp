#include "gameplay/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "gameplay/camera/camera_test.h"

namespace GameplayTest {
namespace {

using Virelo::CameraType;
using Virelo::VirtualCamera;

TEST_F(CameraTest, InitBuildsThePoseFromTheFieldsAndWaitsForATarget) {
    VirtualCamera* camera = AddVirtual(CameraType::Gameplay, {0.0f, 20.0f, -20.0f}, 45.0f);
    camera->followRotation = {45.0f, 0.0f, 0.0f};
    camera->SetIsActive(true);
    camera->Init();
    EXPECT_FALSE(camera->IsActive());
    EXPECT_FALSE(camera->enabled());
    ExpectNearVec(camera->LocalData().position, {0.0f, 20.0f, -20.0f});
    EXPECT_NEAR(glm::dot(camera->LocalData().rotation, Engine::Quaternion::Euler(45.0f, 0.0f, 0.0f)), 1.0f,
                1e-5f);
    EXPECT_FLOAT_EQ(camera->LocalData().fov, 45.0f);

    // Only an active or blending camera follows.
    camera->SetTarget(squad_);
    Step();
    ExpectNearVec(camera->LocalData().position, {0.0f, 20.0f, -20.0f});
    camera->SetIsActive(true);
    Step();
    ExpectNearVec(camera->LocalData().position, {1.0f, 20.0f, 10.0f});
}

TEST_F(CameraTest, AShakeFadesInHoldsAndEndsAsItFadesOut) {
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {0.0f, 20.0f, -20.0f});
    controller_->Init();
    gameplay->SetTarget(squad_);
    Step();

    gameplay->Shake(0.1f, 0.1f, 0.2f, 30.0f);
    StepSeconds(0.05);
    const float rising = gameplay->ShakeAmount();
    EXPECT_GT(rising, 0.0f);
    EXPECT_LT(rising, 30.0f);
    // A second shake while one runs is ignored: the amount is not reset, nor the gain changed.
    gameplay->Shake(1.0f, 1.0f, 1.0f, 100.0f);
    Step();
    EXPECT_GT(gameplay->ShakeAmount(), rising);

    StepSeconds(0.1);
    EXPECT_TRUE(gameplay->IsShaking());
    EXPECT_FLOAT_EQ(gameplay->ShakeAmount(), 30.0f);
    // Shaken by at most amount x frame time around the follow position.
    const float offset = glm::length(camera_->transform()->position() - glm::vec3(1.0f, 20.0f, 10.0f));
    EXPECT_GT(offset, 0.0f);
    EXPECT_LE(offset, 30.0f / 60.0f + 1e-4f);

    StepSeconds(0.25);
    EXPECT_FALSE(gameplay->IsShaking());
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(gameplay->ShakeAmount(), 0.0f);
    ExpectNearVec(camera_->transform()->position(), {1.0f, 20.0f, 10.0f});
}

TEST_F(CameraTest, AShakeDuringAnotherOnesFadeOutReplacesIt) {
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {});
    controller_->Init();
    gameplay->SetTarget(squad_);
    // No hold: the fade-out follows the fade-in at once.
    gameplay->Shake(0.05f, 1.0f, 0.0f, 10.0f);
    StepSeconds(0.15);
    EXPECT_FALSE(gameplay->IsShaking());
    EXPECT_GT(gameplay->ShakeAmount(), 0.0f);

    // The fading one is killed, so it no longer lowers the new one's amount nor ends it.
    gameplay->Shake(0.05f, 0.05f, 1.0f, 4.0f);
    StepSeconds(0.2);
    EXPECT_TRUE(gameplay->IsShaking());
    EXPECT_FLOAT_EQ(gameplay->ShakeAmount(), 4.0f);
}

TEST_F(CameraTest, ADestroyedCameraDropsItsShake) {
    VirtualCamera* gameplay = AddVirtual(CameraType::Gameplay, {});
    controller_->Init();
    gameplay->SetTarget(squad_);
    gameplay->Shake(0.1f, 0.1f, 0.1f, 10.0f);
    Step();
    Engine::GameObject::Destroy(gameplay->gameObject());
    StepSeconds(0.5);
    EXPECT_EQ(Virelo::CameraController::ActiveVirtualCamera(), nullptr);
}

}  // namespace
}  // namespace GameplayTest
