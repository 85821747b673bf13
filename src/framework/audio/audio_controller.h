// The game's sound service (static): short fire-and-forget sounds on a pool of audio sources, one volume
// per channel kept in the save file, and an event when a volume changes.
//
// The pool starts with the size given to Init and grows by one source whenever every source is busy; it
// never shrinks, so steady play allocates nothing. Pooled sounds are always of the Sound channel; music
// plays on its own sources (MusicSource) and follows the event. Volumes are 0..1; a channel never set
// reads 1. Until Init has run with clips there is no pool, and sounds are refused with an error.
// Main thread only.
#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_source_case.h"
#include "framework/audio/audio_type.h"

namespace Engine {
class Transform;
}

namespace Virelo {

class AudioController {
public:
    static constexpr const char* kListenerName = "[AUDIO LISTENER]";
    static constexpr float kDefaultMaxDistance = 30.0f;
    static constexpr float kDefaultSpread = 180.0f;

    // Full volume at the source, silent at the max distance.
    static Engine::AnimationCurve DefaultRolloffCurve();

    using OnVolumeChangedCallback = std::function<void(AudioType, float)>;

    // The 3D settings of sources made from now on.
    static void SetSourceSettings(float maxDistance, float spread, const Engine::AnimationCurve& curve);
    // Reads the stored volumes, makes the listener and `poolSize` sources. Null clips: an error, and
    // nothing is set up.
    static void Init(std::shared_ptr<Virelo::AudioClips> clips, int poolSize);
    static bool IsInitialised();

    static Virelo::AudioClips* AudioClips();
    static Engine::AudioListener* Listener();
    static void CreateListener();
    // Parents the listener (made if missing) under `parent` at its origin; returns the listener's transform.
    static Engine::Transform* AttachListener(Engine::Transform* parent);

    static void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volume = 1.0f,
                          float pitch = 1.0f);
    static void PlaySoundAt(const std::shared_ptr<Engine::AudioClip>& clip, const glm::vec3& position,
                            float volume = 1.0f, float pitch = 1.0f);
    // The first idle source in pool order; a new one at the end when all are busy. Null before Init.
    static AudioSourceCase* GetFreeSource();
    static size_t PoolSize();

    static float GetVolume(AudioType type);
    // Clamped to 0..1 (NaN is refused); rescales the playing pooled sounds of the channel, asks for a
    // save and raises OnVolumeChanged.
    static void SetVolume(AudioType type, float volume);
    static bool IsVolumeOn(AudioType type);
    static Engine::Event<AudioType, float>& OnVolumeChanged();

    static void ResetStatics();

private:
    static AudioSourceCase* Play(const std::shared_ptr<Engine::AudioClip>& clip);
};

}  // namespace Virelo
