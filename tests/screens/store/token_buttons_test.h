// What the token-priced buttons' tests share: a logged-in player with the fake HTTP client (the token
// shop's catalog and purchases are scripted answers), an event system over a root canvas on the phone
// screen, a host for the shop's routines, and taps through injected pointer events.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "account/server_progress_test.h"
#include "account/shop/token_shop_manager.h"
#include "engine/core/component.h"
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

namespace ScreensTest {

class ShopHost : public Engine::Component {
    ENGINE_COMPONENT(ShopHost, "ScreensTest.ShopHost")
};

inline const std::string kCatalogUrl =
    std::string(AccountTest::kLoginBackend) + Virelo::TokenShopManager::kCatalogPath;
inline const std::string kPurchaseUrl =
    std::string(AccountTest::kLoginBackend) + Virelo::TokenShopManager::kPurchasePath;
// NoAds at 300, GoldSmall at 150; no StarterPack.
inline constexpr const char* kCatalog = R"({"success":true,"data":{"NoAds":"300","GoldSmall":150}})";

class TokenButtonsTest : public AccountTest::ServerProgressTest {
protected:
    void SetUp() override {
        ServerProgressTest::SetUp();
        Engine::Input::Reset();
        tw().platform().screen->SetSize(1080, 1920);
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        root = Rect("Root Canvas", nullptr, {0.0f, 0.0f}, {1080.0f, 1920.0f})->gameObject();
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::GraphicRaycaster>();
    }
    void TearDown() override { Engine::Input::Reset(); }

    void LoadCatalog(const std::string& body = kCatalog) {
        Http().Script("GET", kCatalogUrl, AccountTest::Answer(200, body));
        Virelo::TokenShopManager::Init(host);
        StepSeconds(0.5);
    }

    static Engine::RectTransform* Rect(const std::string& name, Engine::GameObject* parent,
                                       glm::vec2 position, glm::vec2 size) {
        auto* rect = Engine::RectTransform::Of(Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
                                                   name, parent != nullptr ? parent->transform() : nullptr)
                                                   ->transform());
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }
    static Engine::Text* TextIn(Engine::GameObject* parent, const std::string& name, glm::vec2 position) {
        return Rect(name, parent, position, {400.0f, 80.0f})->gameObject()->AddComponent<Engine::Text>();
    }
    // A pressable button: an image to take the pointer and the button on it.
    static Engine::Button* ButtonAt(const std::string& name, Engine::GameObject* parent, glm::vec2 position) {
        Engine::GameObject* object = Rect(name, parent, position, {300.0f, 120.0f})->gameObject();
        object->AddComponent<Engine::Image>();
        return object->AddComponent<Engine::Button>();
    }

    // A press and a release in the middle of the component's rectangle.
    void Tap(const Engine::Component& target) {
        const auto corners = Engine::RectTransform::Of(target.transform())->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Engine::Input::InjectPointerDown(centre);
        Step();
        Engine::Input::InjectPointerUp(centre);
        Step();
    }

    ShopHost* host = Engine::GameObject::Create("Store")->AddComponent<ShopHost>();
    Engine::GameObject* root = nullptr;
};

}  // namespace ScreensTest
