// The current and default sources are weak references: a destroyed music object reads as none.
#include "framework/audio/music_source.h"

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "framework/audio/audio_controller.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {
namespace {

// Weak references to the music playing now and to the fallback music; neither keeps its object
// alive.
struct Statics {
    Engine::Ref<MusicSource> current;
    Engine::Ref<MusicSource> fallback;
};

Statics& State() {
    static Statics statics;
    return statics;
}

// Both references live in a function-local static, which lasts as long as the process, so this
// hook clears them at the earliest startup stage.
const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "MusicSource.ResetStatics",
                                                   [] { MusicSource::ResetStatics(); });

}  // namespace

void MusicSource::ResetStatics() {
    State() = Statics{};
}

// Without the flag nothing happens here, and the music waits until other code calls Activate,
// which runs Init itself.
void MusicSource::Awake() {
    if (!activateAutomatically) return;
    Init();
    Activate();
}

void MusicSource::OnDestroy() {
    // The volume handler and the fade both capture this, so both must end before the object goes.
    volumeListener_.Reset();
    TweenExtensions::KillIfActive(fadeTween_);
}

void MusicSource::Init() {
    if (initialised_) return;
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    if (source == nullptr) {
        Engine::Debug::LogErrorf("{} '{}' has no audio source to play music on", Tag(), name());
        return;
    }
    // Set only once a source is found, so a failed Init can be tried again, as Activate does.
    initialised_ = true;
    source_ = source;
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    // Read before the scaled volume is written: an authored 0.8 with Music at 0.5 plays at 0.4,
    // and 0.8 stays the base.
    baseVolume_ = source->volume();
    source->SetVolume(AudioController::GetVolume(AudioType::Music) * baseVolume_);
    volumeListener_ = AudioController::OnVolumeChanged().Subscribe(
        [this](AudioType type, float volume) { HandleVolumeChanged(type, volume); });
}

void MusicSource::Silence() {
    // A fade still running would raise the volume again after the stop.
    TweenExtensions::KillIfActive(fadeTween_);
    Engine::AudioSource* source = source_.Get();
    if (source == nullptr) return;
    source->SetVolume(0.0f);
    source->Stop();
}

void MusicSource::Activate() {
    // Activating the current music again restarts neither the track nor its fade.
    if (IsActive()) return;
    Init();
    Engine::AudioSource* source = source_.Get();
    if (source == nullptr) return;
    // Reached only with a source to play, so a failed activation leaves the previous music playing
    // and current.
    if (MusicSource* previous = Current()) previous->Silence();
    source->Play();
    FadeVolume(1.0f, kActivationFadeSeconds);
    State().current = this;
}

TweenCaseHandle MusicSource::FadeVolume(float target, float duration, float delay,
                                        std::function<void()> callback) {
    Engine::AudioSource* source = source_.Get();
    if (source == nullptr) return {};
    // One fade at a time: two running tweens would both write the same volume.
    TweenExtensions::KillIfActive(fadeTween_);
    fadeTween_ = Tween::DoFloat(
        source->volume(), target, duration, [this](float factor) { SetFadeVolume(factor); }, delay, false,
        UpdateMethod::Update, this);
    if (callback) fadeTween_.OnComplete(std::move(callback));
    return fadeTween_;
}

void MusicSource::SetFadeVolume(float factor) {
    Engine::AudioSource* source = source_.Get();
    if (source == nullptr) return;
    // With Music at 0.5, factor 0.5 and base 0.8 the source gets 0.2.
    source->SetVolume(AudioController::GetVolume(AudioType::Music) * factor * baseVolume_);
}

void MusicSource::HandleVolumeChanged(AudioType type, float volume) {
    if (type != AudioType::Music) return;
    Engine::AudioSource* source = source_.Get();
    if (source == nullptr) return;
    source->SetVolume(baseVolume_ * volume);
}

bool MusicSource::IsActive() const {
    return State().current.Get() == this;
}

MusicSource* MusicSource::Current() {
    return State().current.Get();
}

// Only records the choice; nothing plays until ActivateDefault.
void MusicSource::SetDefault(MusicSource* source) {
    State().fallback = source;
}

void MusicSource::ActivateDefault() {
    MusicSource* fallback = State().fallback.Get();
    if (fallback == nullptr || fallback->IsActive()) return;
    fallback->Activate();
}

}  // namespace Virelo
