// Plays sound through OpenAL Soft: one device and context, one AL source per voice, one AL buffer per clip
// (uploaded on first play, freed once the clip is gone). Coordinates: ours are left-handed with Y up and
// +Z forward, OpenAL's right-handed, so every position and direction has its z negated.
// Attenuation: fully 3D sounds with logarithmic or linear rolloff use AL's clamped inverse and linear
// distance models (per source when AL_EXT_source_distance_model is there); the custom curve and partly
// 3D sounds get rolloff 0 and a gain computed here from the listener distance, refreshed whenever the
// source or the listener moves. 2D sounds play relative to the listener at its position. Spread widens a
// 3D sound through AL_EXT_SOURCE_RADIUS when available. Main thread only; the context is made current
// when the backend opens.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/i_audio_backend.h"

namespace Engine {

class OpenAlAudioBackend final : public IAudioBackend {
public:
    // The default device unless one is named; null with `error` set when it or its context cannot be had.
    static std::unique_ptr<OpenAlAudioBackend> Open(std::string& error, const char* deviceName = nullptr);
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    std::string_view Name() const override { return "openal"; }
    const std::string& DeviceName() const { return deviceName_; }

    VoiceHandle CreateVoice() override;
    void DestroyVoice(VoiceHandle voice) override;
    void Play(VoiceHandle voice, std::shared_ptr<const AudioClip> clip,
              const VoiceSettings& settings) override;
    void Stop(VoiceHandle voice) override;
    void Pause(VoiceHandle voice) override;
    void Resume(VoiceHandle voice) override;
    void Update(VoiceHandle voice, const VoiceSettings& settings) override;
    VoiceState State(VoiceHandle voice) const override;
    double PlaybackTime(VoiceHandle voice) const override;
    void SetListener(const ListenerPose& pose) override;
    void SetMasterVolume(float volume) override;

private:
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;  // keeps the clip, hence its buffer, while attached
        VoiceSettings settings;
    };
    struct CachedBuffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context);
    const Voice* Find(VoiceHandle voice) const;
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void DeleteUnusedBuffers();
    // Pushes the voice's settings, with attenuation as described above, to its AL source.
    void Apply(const Voice& voice) const;
    bool NeedsComputedGain(const VoiceSettings& settings) const;

    ALCdevice* device_;
    ALCcontext* context_;
    std::string deviceName_;
    bool sourceDistanceModel_ = false;
    bool float32_ = false;
    bool sourceRadius_ = false;
    bool warnedOutOfSources_ = false;
    VoiceHandle nextHandle_ = 1;
    std::unordered_map<VoiceHandle, Voice> voices_;
    std::unordered_map<uint64_t, CachedBuffer> buffers_;  // by clip id
    ListenerPose listener_;
};

}  // namespace Engine
