// Shared pieces of the audio tests: generated clips and a world fixture that starts and ends each test on
// a fresh null backend, so no test sees voices or a listener pose left by another.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_backend.h"
#include "support/test_world.h"

namespace EngineTest {

// A mono sine tone at 0.5 amplitude.
inline std::shared_ptr<Engine::AudioClip> ToneClip(double seconds, double hertz = 440.0, int rate = 8000) {
    const auto frames = static_cast<size_t>(seconds * rate);
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * hertz * static_cast<double>(i) / rate));
    auto made = Engine::AudioClip::FromFloat("tone", 1, rate, std::move(samples));
    EXPECT_TRUE(made) << made.error;
    return made.clip;
}

class AudioWorldTest : public WorldTest {
protected:
    AudioWorldTest() {
        auto backend = std::make_unique<Engine::NullAudioBackend>();
        null_ = backend.get();
        Engine::AudioBackend::Install(std::move(backend));
    }
    ~AudioWorldTest() override { Engine::AudioBackend::Shutdown(); }

    Engine::NullAudioBackend& backend() { return *null_; }

private:
    Engine::NullAudioBackend* null_ = nullptr;
};

}  // namespace EngineTest
