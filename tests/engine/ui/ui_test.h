// Fixture for UI tests: a test world with a 400 x 300 screen, the text service started, and helpers that
// make RectTransform objects and an overlay canvas with a raycaster.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/fake_screen.h"
#include "engine/text/text_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace EngineTest {

class UiTest : public WorldTest {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        tw().platform().screen->SetSize(400, 300);
        ASSERT_TRUE(Engine::TextService::Init().ok);
    }
    void TearDown() override { Engine::Input::Reset(); }

    static Engine::RectTransform* Rect(Engine::GameObject* object) {
        return static_cast<Engine::RectTransform*>(object->transform());
    }
    static Engine::GameObject* Make(const std::string& name, Engine::GameObject* parent) {
        return Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
            name, parent != nullptr ? parent->transform() : nullptr);
    }
    // A panel of the given size centred on its parent.
    static Engine::GameObject* Panel(const std::string& name, Engine::GameObject* parent, glm::vec2 size,
                                     glm::vec2 at = glm::vec2(0.0f)) {
        Engine::GameObject* object = Make(name, parent);
        Rect(object)->SetSizeDelta(size);
        Rect(object)->SetAnchoredPosition(at);
        return object;
    }
    static Engine::GameObject* OverlayCanvas(const std::string& name = "Canvas") {
        Engine::GameObject* object = Make(name, nullptr);
        object->AddComponent<Engine::Canvas>();
        object->AddComponent<Engine::GraphicRaycaster>();
        return object;
    }
};

}  // namespace EngineTest
