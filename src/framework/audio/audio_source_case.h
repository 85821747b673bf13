// One pooled sound emitter: an audio source on its own object, kept across scene loads, with the 3D
// settings the controller had when it was made. It remembers the channel and base volume of its last
// sound, so a volume change can rescale a sound that is still playing.
#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "framework/audio/audio_type.h"

namespace Virelo {

class AudioSourceCase {
public:
    static constexpr const char* kObjectName = "[AUDIO SOURCE OBJECT]";

    AudioSourceCase(float maxDistance, float spread, const Engine::AnimationCurve& rolloffCurve);

    // Null once the object has been destroyed.
    Engine::AudioSource* AudioSource() const { return source_.Get(); }
    Engine::GameObject* GameObject() const { return object_.Get(); }
    AudioType Type() const { return type_; }
    float BaseVolume() const { return baseVolume_; }

    // Plays the clip at the channel's volume times `volume`, remembering both.
    void Play(std::shared_ptr<Engine::AudioClip> clip, float volume, AudioType type);
    bool IsPlaying() const;

private:
    Engine::Ref<Engine::GameObject> object_;
    Engine::Ref<Engine::AudioSource> source_;
    AudioType type_ = AudioType::Sound;
    float baseVolume_ = 1.0f;
};

}  // namespace Virelo
