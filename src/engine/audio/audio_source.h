// A sound emitter on a game object. It holds the clip and the playback settings and drives one voice of
// the installed backend (plus a few for one-shots), which it takes on first play and gives back when it is
// destroyed. Setting changes reach a sound already playing; a 3D source's position follows its transform
// every LateUpdate. Disabling the source or deactivating its object stops it; enabling it plays the clip
// when playOnAwake is set (the default, as engines do). A backend swap (AudioBackend::Install) is noticed
// through the backend generation: the old voices are gone and fresh ones are taken on the next play.
// Refused values (NaN anywhere, a pitch that is not positive) are logged as warnings and leave the
// setting as it was.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_rolloff_mode.h"
#include "engine/audio/i_audio_backend.h"
#include "engine/core/component.h"

namespace Engine {

class AnimationCurve;
class AudioClip;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource, "Engine.AudioSource")
public:
    // One-shots beyond this many at once replace the oldest.
    static constexpr size_t kMaxOneShots = 8;

    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops what the source was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    float spatialBlend() const { return spatialBlend_; }
    // 0 = 2D, 1 = 3D; clamped.
    void SetSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    // Not negative; maxDistance is raised to stay at or above it.
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    // Raised to minDistance if below it.
    void SetMaxDistance(float distance);
    float spread() const { return spread_; }
    // Degrees, clamped to 0..360.
    void SetSpread(float degrees);
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode);
    // The custom rolloff: gain by distance / maxDistance. Used when the mode is Custom.
    const AnimationCurve* customRolloffCurve() const { return customCurve_.get(); }
    void SetCustomRolloffCurve(const AnimationCurve& curve);

    // Plays the clip from its start (restarting it if playing or paused).
    void Play();
    // Stops the clip and every one-shot; time() goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot is playing (a paused clip is not).
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    // Plays a clip once over whatever the source plays, at volume times volumeScale. Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct OneShot {
        VoiceHandle voice = 0;
        float volumeScale = 1.0f;
    };

    // Drops voices of a backend that has been replaced; takes the main voice if there is none.
    VoiceHandle MainVoice();
    bool VoicesCurrent() const;
    void ForgetStaleVoices();
    VoiceHandle OneShotVoice(float volumeScale);
    void StartClip();
    VoiceSettings Settings(float volumeScale = 1.0f) const;
    void PushSettings();
    bool Refused(float value, const char* setting);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    float spread_ = 0.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    std::shared_ptr<const AnimationCurve> customCurve_;

    VoiceHandle voice_ = 0;
    std::vector<OneShot> oneShots_;
    size_t nextOneShot_ = 0;  // the oldest, replaced when all are busy
    uint64_t voiceGeneration_ = 0;
    glm::vec3 sentPosition_{0.0f};
};

}  // namespace Engine
