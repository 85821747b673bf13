// A small screens world for the currency pieces: the save and the two currencies (Money 100, RewardPoints
// 5), the tween runner, and a root canvas with an event system taking injected pointer presses.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/fake_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_test.h"
#include "framework/tween/tween.h"

namespace ScreensTest {

class CurrencyScreensTest : public FrameworkTest::CurrencyTest {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        tw().platform().screen->SetSize(1080, 1920);
        Start();
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        root_ = Rect("Root Canvas", nullptr)->gameObject();
        root_->AddComponent<Engine::Canvas>();
        root_->AddComponent<Engine::GraphicRaycaster>();
        Step();
    }
    void TearDown() override { Engine::Input::Reset(); }

    static Engine::RectTransform* Rect(const std::string& name, Engine::GameObject* parent) {
        return Engine::RectTransform::Of(Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
                                             name, parent != nullptr ? parent->transform() : nullptr)
                                             ->transform());
    }
    static Engine::Text* TextIn(Engine::GameObject* parent, const std::string& name) {
        return Rect(name, parent)->gameObject()->AddComponent<Engine::Text>();
    }
    // A pressable button of its own size, at its own place on the root canvas.
    Engine::Button* ButtonAt(const std::string& name, float y, Engine::GameObject* parent = nullptr) {
        Engine::RectTransform* rect = Rect(name, parent != nullptr ? parent : root_);
        rect->SetSizeDelta({300.0f, 120.0f});
        rect->SetAnchoredPosition({0.0f, y});
        rect->gameObject()->AddComponent<Engine::Image>();
        return rect->gameObject()->AddComponent<Engine::Button>();
    }
    // A finger on the button: the press is a frame, the release the next.
    void Tap(const Engine::Component& target) {
        const auto corners = Engine::RectTransform::Of(target.transform())->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::InjectPointerDown(centre);
        Step();
        Engine::Input::InjectPointerUp(centre);
        Step();
    }
    size_t LinesWith(const std::string& fragment) {
        const auto& records = log().Records();
        return static_cast<size_t>(std::count_if(
            records.begin(), records.end(),
            [&](const Engine::LogRecord& r) { return r.text.find(fragment) != std::string::npos; }));
    }
    static int Amount(Virelo::CurrencyType type) { return Virelo::CurrencyController::GetAmount(type); }

    Engine::GameObject* root_ = nullptr;
};

}  // namespace ScreensTest
