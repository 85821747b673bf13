#include "engine/audio/openal_audio_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_test_support.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/game_object.h"
#include "engine/math/animation_curve.h"
#include "engine/platform/temporary_folder.h"

namespace EngineTest {
namespace {

using Engine::AudioSource;
using Engine::GameObject;

// OpenAL Soft reads its configuration once per process, when the first device opens, so every test here
// shares one: the wave driver writing 16-bit stereo into a file of a folder that lives as long as the
// process.
const std::filesystem::path& WaveOutputFile() {
    static Engine::TemporaryFolder folder("kestrun-openal-");
    static const std::filesystem::path file = [] {
        const auto output = folder.Path() / "out.wav";
        const auto conf = folder.Path() / "alsoft.conf";
        std::ofstream(conf)
            << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\nfrequency=44100\n"
            << "[wave]\nfile=" << output.string() << "\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        unsetenv("ALSOFT_DRIVERS");
        return output;
    }();
    return file;
}

// Root mean square of one channel (or both, channel -1) over frames [from, to).
double Rms(const Engine::AudioClip& clip, int channel, int64_t from, int64_t to) {
    const auto& s = clip.pcm16Data();
    const auto channels = static_cast<size_t>(clip.channels());
    double sum = 0.0;
    size_t count = 0;
    for (auto frame = static_cast<size_t>(std::max<int64_t>(from, 0));
         frame < static_cast<size_t>(std::min(to, clip.samples())); ++frame) {
        for (size_t c = 0; c < channels; ++c) {
            if (channel >= 0 && c != static_cast<size_t>(channel)) continue;
            const double v = s[frame * channels + c] / 32768.0;
            sum += v * v;
            ++count;
        }
    }
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

// Frequency from the zero crossings of the left channel between its first and last loud samples.
double Hertz(const Engine::AudioClip& clip) {
    const auto& s = clip.pcm16Data();
    const auto channels = static_cast<size_t>(clip.channels());
    size_t first = 0, last = 0, crossings = 0;
    for (size_t i = 0; i < s.size(); i += channels) {
        if (std::abs(s[i]) < 1000) continue;
        if (first == 0) first = i;
        last = i;
    }
    for (size_t i = first; i + channels <= last; i += channels) {
        if ((s[i] < 0) != (s[i + channels] < 0)) ++crossings;
    }
    const double seconds = static_cast<double>((last - first) / channels) / clip.frequency();
    return seconds > 0.0 ? static_cast<double>(crossings) / 2.0 / seconds : 0.0;
}

class OpenAlAudioBackendTest : public AudioWorldTest {
protected:
    // Opens the device on the wave driver, or skips the test when OpenAL cannot open one at all.
    bool OpenDevice() {
        std::filesystem::remove(WaveOutputFile());
        std::string error;
        auto backend = Engine::OpenAlAudioBackend::Open(error);
        if (backend == nullptr) {
            skipReason_ = error;
            return false;
        }
        Engine::AudioBackend::Install(std::move(backend));
        return true;
    }
    // The wave driver mixes in real time, so frames are paced by the wall clock.
    void StepRealTime(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    // Closing the device finishes the file.
    Engine::AudioClipResult CloseAndRead() {
        Engine::AudioBackend::Shutdown();
        return Engine::WavReader::Load(WaveOutputFile());
    }

    std::string skipReason_;
};

TEST_F(OpenAlAudioBackendTest, RendersAPlayingToneToTheWaveOutput) {
    if (!OpenDevice()) GTEST_SKIP() << skipReason_;
    GameObject::Create("Camera")->AddComponent<Engine::AudioListener>();
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(ToneClip(1.0, 440.0, 44100));
    source->SetLoop(true);
    source->Play();
    StepRealTime(8);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->time(), 0.05f);

    const Engine::AudioClipResult rendered = CloseAndRead();
    ASSERT_TRUE(rendered) << rendered.error;
    EXPECT_EQ(rendered.clip->channels(), 2);
    const int64_t all = rendered.clip->samples();
    EXPECT_GT(all, 4000);
    EXPECT_GT(Rms(*rendered.clip, -1, 0, all), 0.05);
    EXPECT_NEAR(Hertz(*rendered.clip), 440.0, 25.0);
}

// Facing +z in our left-handed space, +x is on the right: the right channel must carry more of the sound.
TEST_F(OpenAlAudioBackendTest, ThreeDSoundsArePannedInOurHandedness) {
    if (!OpenDevice()) GTEST_SKIP() << skipReason_;
    GameObject::Create("Camera")->AddComponent<Engine::AudioListener>();
    auto* object = GameObject::Create("Speaker");
    object->transform()->SetPosition({4.0f, 0.0f, 0.0f});
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(ToneClip(1.0, 440.0, 44100));
    source->SetSpatialBlend(1.0f);
    source->SetMinDistance(4.0f);
    source->Play();
    StepRealTime(6);

    const Engine::AudioClipResult rendered = CloseAndRead();
    ASSERT_TRUE(rendered) << rendered.error;
    const int64_t all = rendered.clip->samples();
    const double left = Rms(*rendered.clip, 0, 0, all);
    const double right = Rms(*rendered.clip, 1, 0, all);
    EXPECT_GT(right, 0.05);
    EXPECT_GT(right, 2.0 * left) << "left " << left << ", right " << right;
}

// The custom curve is silent at 8 m and loud at 1 m; moving the listener alone must change the gain.
TEST_F(OpenAlAudioBackendTest, CustomRolloffFollowsTheListenerDistance) {
    if (!OpenDevice()) GTEST_SKIP() << skipReason_;
    auto* ears = GameObject::Create("Camera")->AddComponent<Engine::AudioListener>();
    auto* object = GameObject::Create("Speaker");
    object->transform()->SetPosition({0.0f, 0.0f, 8.0f});
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(ToneClip(1.0, 440.0, 44100));
    source->SetLoop(true);
    source->SetSpatialBlend(1.0f);
    source->SetMaxDistance(10.0f);
    source->SetRolloffMode(Engine::AudioRolloffMode::Custom);
    source->SetCustomRolloffCurve(Engine::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.0f));
    source->Play();
    StepRealTime(5);
    ears->transform()->SetPosition({0.0f, 0.0f, 7.0f});
    StepRealTime(5);

    const Engine::AudioClipResult rendered = CloseAndRead();
    ASSERT_TRUE(rendered) << rendered.error;
    const int64_t all = rendered.clip->samples();
    const int64_t stretch = 2048;  // about 46 ms at each end
    EXPECT_LT(Rms(*rendered.clip, -1, 0, stretch), 0.002);
    EXPECT_GT(Rms(*rendered.clip, -1, all - stretch, all), 0.05);
}

TEST_F(OpenAlAudioBackendTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    WaveOutputFile();  // the shared configuration, whichever test runs first
    Engine::AudioBackend::InstallDesktop("kestrun: no such device");
    EXPECT_EQ(Engine::AudioBackend::Current().Name(), "null");
    ASSERT_EQ(log().Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "[Audio] no audio device"));

    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(ToneClip(0.5));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace EngineTest
