// Fixture for the sound service: a fresh null audio backend (what it plays is what the tests hear), the
// tween runner, and a save controller without autosave. Helpers read what the backend is playing.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_test_support.h"
#include "engine/core/game_object.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/save/save_controller.h"
#include "framework/tween/tween.h"

namespace FrameworkTest {

class AudioTest : public EngineTest::AudioWorldTest {
protected:
    void SetUp() override {
        Engine::GameObject* host = Engine::GameObject::Create("Runner");
        host->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
    }

    // The save loads (from the test's data folder) and the controller starts with `poolSize` sources.
    void StartAudio(int poolSize = 4) {
        Virelo::SaveController::Init(0.0f, false);
        Virelo::AudioController::Init(std::make_shared<Virelo::AudioClips>(), poolSize);
    }

    // The settings of every voice that is playing now, in voice creation order.
    std::vector<Engine::VoiceSettings> Playing() {
        std::vector<Engine::VoiceSettings> playing;
        for (const Engine::VoiceHandle voice : backend().Voices()) {
            if (backend().State(voice) == Engine::VoiceState::Playing)
                playing.push_back(*backend().SettingsOf(voice));
        }
        return playing;
    }

    // The one voice playing now.
    Engine::VoiceSettings Heard() {
        const std::vector<Engine::VoiceSettings> playing = Playing();
        EXPECT_EQ(playing.size(), 1u);
        return playing.empty() ? Engine::VoiceSettings{} : playing.front();
    }

    std::shared_ptr<Engine::AudioClip> tone_ = EngineTest::ToneClip(0.5);
};

}  // namespace FrameworkTest
