// A fresh silent audio backend for one test, and the count of voices it is playing: with only one of the
// game's clips given, a playing voice tells which sound the game asked for.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/null_audio_backend.h"

namespace GameplayTest {

class ListeningBackend {
public:
    ListeningBackend() {
        auto backend = std::make_unique<Engine::NullAudioBackend>();
        null_ = backend.get();
        Engine::AudioBackend::Install(std::move(backend));
    }
    ~ListeningBackend() { Engine::AudioBackend::Shutdown(); }
    ListeningBackend(const ListeningBackend&) = delete;
    ListeningBackend& operator=(const ListeningBackend&) = delete;

    int Playing() const {
        int playing = 0;
        for (const Engine::VoiceHandle voice : null_->Voices()) {
            if (null_->State(voice) == Engine::VoiceState::Playing) ++playing;
        }
        return playing;
    }

private:
    Engine::NullAudioBackend* null_ = nullptr;
};

}  // namespace GameplayTest
