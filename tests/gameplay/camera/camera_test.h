// A world with a tween runner, an engine camera carrying the controller, and a squad stand-in to follow.
// Gameplay is the only camera type the game has; the blend tests give a second camera the next number.
#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/tween/tween.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/virtual_camera.h"
#include "support/test_world.h"

namespace GameplayTest {

inline void ExpectNearVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public EngineTest::WorldTest {
protected:
    static constexpr auto kOther = static_cast<Virelo::CameraType>(1);

    void SetUp() override {
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        camera_ = object->AddComponent<Engine::Camera>();
        controller_ = object->AddComponent<Virelo::CameraController>();
        squad_ = Engine::GameObject::Create("Squad")->transform();
        squad_->SetPosition({1.0f, 0.0f, 30.0f});
    }

    Virelo::VirtualCamera* AddVirtual(Virelo::CameraType type, const glm::vec3& offset, float fov = 60.0f) {
        auto* camera = Engine::GameObject::Create("Virtual Camera")->AddComponent<Virelo::VirtualCamera>();
        camera->cameraType = type;
        camera->followOffset = offset;
        camera->fov = fov;
        controller_->virtualCameras.emplace_back(camera);
        return camera;
    }

    Engine::Camera* camera_ = nullptr;
    Virelo::CameraController* controller_ = nullptr;
    Engine::Transform* squad_ = nullptr;
};

}  // namespace GameplayTest
