/*
 * Builds an audio source on a persistent object of its own and plays clips through it. The
 * constructor applies the 3D settings once, while each Play replaces the clip, volume and channel.
 */
#include "framework/audio/audio_source_case.h"

#include "framework/audio/audio_controller.h"

namespace Virelo {

AudioSourceCase::AudioSourceCase(float maxDistance, float spread,
                                 const Engine::AnimationCurve& rolloffCurve) {
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    Engine::GameObject::DontDestroyOnLoad(object);
    auto* source = object->AddComponent<Engine::AudioSource>();
    // Keeps a new source idle, so the pool can hand it out.
    source->SetPlayOnAwake(false);
    source->SetMaxDistance(maxDistance);
    source->SetSpread(spread);
    source->SetRolloffMode(Engine::AudioRolloffMode::Custom);
    source->SetCustomRolloffCurve(rolloffCurve);
    object_ = object;
    source_ = source;
}

void AudioSourceCase::Play(std::shared_ptr<Engine::AudioClip> clip, float volume, AudioType type) {
    Engine::AudioSource* source = source_.Get();
    if (source == nullptr) return;
    type_ = type;
    baseVolume_ = volume;
    source->SetClip(std::move(clip));
    // A channel at 0.5 and a volume of 0.8 give 0.4; baseVolume_ keeps the 0.8 for later
    // rescaling.
    source->SetVolume(AudioController::GetVolume(type) * volume);
    source->Play();
}

bool AudioSourceCase::IsPlaying() const {
    const Engine::AudioSource* source = source_.Get();
    // A destroyed source counts as not playing.
    return source != nullptr && source->isPlaying();
}

}  // namespace Virelo
