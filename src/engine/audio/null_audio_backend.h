// The silent backend: plays nothing, but keeps each voice's state and position as if it were playing, so
// sources, pools of sources and "wait until the sound ends" code behave the same in tests and headless
// runs. Time is the world's unscaled time (sound does not slow with the time scale); a voice advances by
// elapsed time times its pitch, computed lazily when it is asked or changed, so pitch changes mid-play are
// exact. A non-looping voice stops at the end of its clip; a looping one wraps.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/audio/i_audio_backend.h"

namespace Engine {

class NullAudioBackend final : public IAudioBackend {
public:
    // `now` gives the current time in seconds; by default the current world's unscaled time.
    explicit NullAudioBackend(std::function<double()> now = {});

    std::string_view Name() const override { return "null"; }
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
    void SetListener(const ListenerPose& pose) override { listener_ = pose; }
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }

    // What the game last asked for, for tests.
    const ListenerPose& listener() const { return listener_; }
    float masterVolume() const { return masterVolume_; }
    const VoiceSettings* SettingsOf(VoiceHandle voice) const;
    // Every live voice, in creation order.
    std::vector<VoiceHandle> Voices() const;
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        VoiceState state = VoiceState::Stopped;
        double clipLength = 0.0;
        double position = 0.0;  // seconds into the clip
        double advancedAt = 0.0;
        VoiceSettings settings;
    };

    // Brings the voice's position up to now with its current pitch.
    void Advance(Voice& voice) const;
    Voice* Find(VoiceHandle voice) const;

    std::function<double()> now_;
    mutable std::unordered_map<VoiceHandle, Voice> voices_;
    VoiceHandle nextHandle_ = 1;
    ListenerPose listener_;
    float masterVolume_ = 1.0f;
};

}  // namespace Engine
