// Fixture for the floating currency clouds: the sound service on the null backend with two long sounds
// (so every play stays audible, in order, until the test ends), the tween runner, a canvas with a source
// and a target rectangle, and a "Coins" kind whose icon template the cloud settings make.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/audio_test.h"
#include "framework/ui/floating_cloud.h"
#include "framework/ui/floating_cloud_animation.h"
#include "framework/ui/floating_cloud_settings.h"

namespace FrameworkTest {

class FloatingCloudTest : public AudioTest {
protected:
    static constexpr float kRadius = 150.0f;

    void SetUp() override {
        AudioTest::SetUp();
        Engine::TemplateLibrary::Clear();
        Virelo::SaveController::Init(0.0f, false);
        auto clips = std::make_shared<Virelo::AudioClips>();
        clips->buff = appear_;
        clips->reward = collect_;
        Virelo::AudioController::Init(clips, 1);

        canvas_ = MakeRect("Canvas", nullptr, {0.0f, 0.0f});
        static_cast<Engine::RectTransform*>(canvas_->transform())->SetSizeDelta({1080.0f, 1920.0f});
        source_ = Rect(MakeRect("Source", canvas_, {-300.0f, -500.0f}));
        target_ = Rect(MakeRect("Counter", canvas_, {250.0f, 800.0f}));
    }
    void TearDown() override { Engine::TemplateLibrary::Clear(); }

    static Engine::GameObject* MakeRect(const std::string& name, Engine::GameObject* parent, glm::vec2 at) {
        Engine::GameObject* object = Engine::GameObject::CreateWithTransform<Engine::RectTransform>(
            name, parent != nullptr ? parent->transform() : nullptr);
        Rect(object)->SetAnchoredPosition(at);
        return object;
    }
    static Engine::RectTransform* Rect(Engine::GameObject* object) {
        return static_cast<Engine::RectTransform*>(object->transform());
    }

    void RegisterCoins(bool withAppearSound = true) {
        Virelo::FloatingCloudSettings settings("Coins", "icon_coin", 100.0f, 100.0f);
        settings.SetAudioClips(withAppearSound ? appear_ : nullptr, collect_).SetRadius(kRadius);
        Virelo::FloatingCloud::RegisterSettings(settings);
    }
    // Spawns `count` coins from the source to the target; the callback counts its calls.
    void SpawnCoins(int count, int* calls) {
        Virelo::FloatingCloud::Spawn("Coins", source_, target_, count, "", [calls] { ++*calls; });
    }
    static Virelo::Pool* CoinPool() { return Virelo::FloatingCloud::FindCase("Coins")->GetPool(); }

    std::vector<float> Pitches() {
        std::vector<float> pitches;
        for (const Engine::VoiceSettings& voice : Playing())
            pitches.push_back(std::round(voice.pitch * 100.0f) / 100.0f);
        return pitches;
    }
    // The live pooled coins that are active.
    static int ActiveCoins() {
        int active = 0;
        for (const auto& ref : CoinPool()->PooledObjects())
            active += ref && ref->activeSelf() ? 1 : 0;
        return active;
    }

    std::shared_ptr<Engine::AudioClip> appear_ = EngineTest::ToneClip(20.0, 660.0);
    std::shared_ptr<Engine::AudioClip> collect_ = EngineTest::ToneClip(20.0);
    Engine::GameObject* canvas_ = nullptr;
    Engine::RectTransform* source_ = nullptr;
    Engine::RectTransform* target_ = nullptr;
};

}  // namespace FrameworkTest
