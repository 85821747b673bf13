// Plays one kind of sound with an optional minimum delay between plays and a pitch that climbs while plays
// follow each other quickly (the gun shots), on the controller's pool or on a source of its own. Times are
// scaled game time.
//
// Pitch: each play within `pitchResetTime` of the previous one moves one step further along `pitchRange`,
// step / pitchSteps of the way, and holds at the top; a play after a longer silence starts again at the
// bottom. The first play ever is after a silence.
#pragma once

#include <limits>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/content/content_reader.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "framework/audio/audio_type.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/value_pairs/duo_float.h"

namespace Virelo {

class AudioClipHandler {
public:
    AudioType audioType = AudioType::Music;
    float clipVolume = 1.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;
    bool dynamicPitch = false;
    DuoFloat pitchRange{0.8f, 1.2f};
    int pitchSteps = 10;
    float pitchResetTime = 1.0f;
    Engine::Ref<Engine::AudioSource> customAudioSource;

    AudioClipHandler() = default;
    ~AudioClipHandler();
    // Its volume listener and fade refer to this very handler.
    AudioClipHandler(const AudioClipHandler&) = delete;
    AudioClipHandler& operator=(const AudioClipHandler&) = delete;

    void Play(const std::shared_ptr<Engine::AudioClip>& clip);
    void PlayAt(const std::shared_ptr<Engine::AudioClip>& clip, const glm::vec3& position);

    // Fades the custom source; an inert handle without advanced settings or a custom source.
    TweenCaseHandle FadeVolume(float target, float duration);
    void HandleVolumeChanged(AudioType type, float volume);
    // Follows the controller's volume changes until RemoveVolumeListener (or the handler's end).
    void AddVolumeListener();
    void RemoveVolumeListener();
    void StopCustomSource();

    // Fills the authored fields from {"audioType": "Sound", "clipVolume": 1, ...}; absent keys keep
    // their defaults. The custom source is a scene reference and is never authored.
    void ReadContent(const Engine::ContentReader& record);

private:
    // The pitch of this play, or nothing when the minimum delay has not passed.
    bool NextPitch(float& pitch);
    bool PlayOnCustomSource(const std::shared_ptr<Engine::AudioClip>& clip, float pitch);

    float lastPlayTime_ = std::numeric_limits<float>::lowest();
    int pitchStep_ = 0;
    float pitchResetAt_ = std::numeric_limits<float>::lowest();
    TweenCaseHandle fadeTween_;
    Engine::Subscription volumeListener_;
};

}  // namespace Virelo
