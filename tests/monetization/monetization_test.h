// The world the monetization layer's tests run in: the tween runner and the save on a start-up object, as
// the start-up modules leave them, a system-message overlay to read the toasts and the loading panel from,
// and the module set up from settings a test adjusts. The consent tasks run through the real loader.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "framework/loading/game_loading.h"
#include "framework/save/save_controller.h"
#include "framework/startup/initializer.h"
#include "framework/system_message/system_message.h"
#include "framework/system_message/system_message_overlay.h"
#include "framework/tween/tween.h"
#include "monetization/ads/ad_dummy_controller.h"
#include "monetization/ads/ad_dummy_handler.h"
#include "monetization/ads/ads_manager.h"
#include "monetization/init/monetization_init_module.h"
#include "monetization/settings/monetization.h"
#include "monetization/settings/monetization_settings.h"
#include "support/test_world.h"

namespace MonetizationTest {

class MonetizationTest : public EngineTest::WorldTest {
protected:
    void SetUp() override {
        Engine::GameObject* startup = Engine::GameObject::Create("Initializer");
        Engine::GameObject::DontDestroyOnLoad(startup);
        Virelo::Initializer::SetInitializerObject(startup);
        startup->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        Virelo::SaveController::Init(0.0f, false);
        messages_ = FrameworkTest::MakeSystemMessageOverlay("System Messages");
        Step();  // the overlay starts
    }

    // The shipped defaults with every ad type Dummy; tests change what they need before Start.
    static std::shared_ptr<Virelo::MonetizationSettings> DefaultSettings() {
        auto settings = std::make_shared<Virelo::MonetizationSettings>();
        settings->adsSettings = std::make_shared<Virelo::AdsSettings>();
        settings->iapSettings = std::make_shared<Virelo::IAPSettings>();
        return settings;
    }

    // The module's set-up, then its consent tasks through the loader.
    void Start(std::shared_ptr<Virelo::MonetizationSettings> settings = DefaultSettings()) {
        settings_ = settings;
        Virelo::MonetizationInitModule module;
        module.settings = std::move(settings);
        module.Init();
        Virelo::GameLoading::RunTasks(nullptr);
    }

    // Started, past the first-ads routine (its first try comes 1 s in).
    void StartWithFirstAds(std::shared_ptr<Virelo::MonetizationSettings> settings = DefaultSettings()) {
        Start(std::move(settings));
        StepSeconds(1.5);
    }

    static Virelo::AdDummyController* Overlay() {
        auto* handler =
            dynamic_cast<Virelo::AdDummyHandler*>(Virelo::AdsManager::GetHandler(Virelo::AdProvider::Dummy));
        return handler != nullptr ? handler->Controller() : nullptr;
    }

    bool LoadingShown() const { return messages_->loadingPanelObject->activeSelf(); }
    const std::string& LoadingStatus() const { return messages_->loadingStatusText->text(); }
    bool ToastShown() const { return messages_->messagePanelRectTransform->gameObject()->activeSelf(); }
    const std::string& ToastText() const { return messages_->messageText->text(); }

    Virelo::SystemMessage* messages_ = nullptr;
    std::shared_ptr<Virelo::MonetizationSettings> settings_;
};

}  // namespace MonetizationTest
