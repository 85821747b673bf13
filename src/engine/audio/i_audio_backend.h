// What plays sound. AudioSource and AudioListener talk only to this interface; the installed backend (see
// AudioBackend) is the null one in tests and headless runs, OpenAL Soft on a desktop with a device.
// A voice is one sound-playing slot owned by one source; handles are never 0 and are not reused while the
// backend lives. Calls with an unknown handle are ignored (queries answer "stopped"). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/listener_pose.h"
#include "engine/audio/voice_settings.h"

namespace Engine {

class AudioClip;

using VoiceHandle = uint32_t;

enum class VoiceState { Stopped, Playing, Paused };

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual std::string_view Name() const = 0;

    // 0 when no voice can be had (the source then stays silent).
    virtual VoiceHandle CreateVoice() = 0;
    virtual void DestroyVoice(VoiceHandle voice) = 0;

    // Starts the clip from its beginning, replacing whatever the voice played.
    virtual void Play(VoiceHandle voice, std::shared_ptr<const AudioClip> clip,
                      const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void Pause(VoiceHandle voice) = 0;
    virtual void Resume(VoiceHandle voice) = 0;
    // New volume, pitch, position, ... for a voice that may be playing.
    virtual void Update(VoiceHandle voice, const VoiceSettings& settings) = 0;

    virtual VoiceState State(VoiceHandle voice) const = 0;
    // Seconds into the clip (within one loop).
    virtual double PlaybackTime(VoiceHandle voice) const = 0;

    virtual void SetListener(const ListenerPose& pose) = 0;
    // Gain applied to everything, 0..1.
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace Engine
