// The sound service under load. Idle pool: one 2D sound per iteration on a pool of 4 idle sources (each
// sound is stopped again, so the pool stays idle as between a player's taps); reported per sound, with
// heap allocations per sound, which must be 0. Volume change: a Sound volume change over 64 playing
// pooled sounds; reported per pooled sound.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "allocation_counter.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "framework/audio/audio_controller.h"
#include "framework/save/save_controller.h"

namespace {

using Virelo::AudioController;
using Virelo::AudioType;

struct Service {
    explicit Service(int poolSize) : world(std::make_unique<Engine::ManualClock>(1.0 / 60.0)) {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::PlatformServices::InstallFakes();
        Engine::AudioBackend::Install(std::make_unique<Engine::NullAudioBackend>());
        Virelo::SaveController::Init(0.0f, false);
        AudioController::Init(std::make_shared<Virelo::AudioClips>(), poolSize);
        std::vector<float> samples(4410);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
        clip = Engine::AudioClip::FromFloat("tone", 1, 44100, std::move(samples)).clip;
    }
    ~Service() {
        AudioController::ResetStatics();
        Engine::AudioBackend::Shutdown();
    }
    Engine::World world;
    std::shared_ptr<Engine::AudioClip> clip;
};

void BM_PlaySoundOnIdlePool(benchmark::State& state) {
    Service service(4);
    AudioController::PlaySound(service.clip);  // the first play takes the source's voice
    AudioController::GetFreeSource()->AudioSource()->Stop();
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        Virelo::AudioSourceCase* next = AudioController::GetFreeSource();
        AudioController::PlaySound(service.clip, 0.8f, 1.1f);
        next->AudioSource()->Stop();
    }
    state.counters["allocations_per_sound"] = static_cast<double>(BenchAllocations::count.load() - before) /
                                              static_cast<double>(state.iterations());
    state.counters["pool_size"] = static_cast<double>(AudioController::PoolSize());
}
BENCHMARK(BM_PlaySoundOnIdlePool)->Unit(benchmark::kNanosecond);

void BM_SoundVolumeChangeOverPlayingPool(benchmark::State& state) {
    constexpr int kPlaying = 64;
    Service service(kPlaying);
    for (int i = 0; i < kPlaying; ++i)
        AudioController::PlaySound(service.clip, 0.5f);  // the clock stands still: they all keep playing
    const long long before = BenchAllocations::count.load();
    bool half = false;
    for (auto _ : state) {
        half = !half;
        AudioController::SetVolume(AudioType::Sound, half ? 0.5f : 1.0f);
    }
    state.counters["allocations_per_change"] = static_cast<double>(BenchAllocations::count.load() - before) /
                                               static_cast<double>(state.iterations());
    state.counters["seconds_per_sound"] = benchmark::Counter(
        kPlaying, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["pool_size"] = static_cast<double>(AudioController::PoolSize());
}
BENCHMARK(BM_SoundVolumeChangeOverPlayingPool)->Unit(benchmark::kMicrosecond);

}  // namespace
