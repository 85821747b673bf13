// Fixture for code under the root UI canvas: a test world with the tween runner, a 1080 x 1920 screen, a
// main camera, and the root canvas object with its canvas, scaler and (not yet initialised) controller.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/fake_screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_test.h"
#include "framework/ui/ui_controller.h"

namespace FrameworkTest {

class UIRootTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        tw().platform().screen->SetSize(1080, 1920);
        Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        root_ = MakeRect("Root Canvas", nullptr);
        root_->AddComponent<Engine::Canvas>();
        scaler_ = root_->AddComponent<Engine::CanvasScaler>();
        controller_ = root_->AddComponent<Virelo::UIController>();
    }

    static Engine::GameObject* MakeRect(const std::string& name, Engine::GameObject* parent) {
        return Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
            name, parent != nullptr ? parent->transform() : nullptr);
    }

    Engine::GameObject* root_ = nullptr;
    Engine::CanvasScaler* scaler_ = nullptr;
    Virelo::UIController* controller_ = nullptr;
};

}  // namespace FrameworkTest
