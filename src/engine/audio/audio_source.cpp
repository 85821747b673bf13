// Voices are taken lazily so a source that never plays costs the backend nothing. Every query first
// checks that its voices belong to the installed backend generation; stale handles are dropped unused.
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/math/animation_curve.h"

namespace Engine {

// Voices are returned only to the backend that made them. A new NullAudioBackend counts its
// handles from 1 again, so an old handle used after a swap could name a voice that another source
// now owns.
AudioSource::~AudioSource() {
    if (!VoicesCurrent()) return;
    IAudioBackend& backend = AudioBackend::Current();
    if (voice_ != 0) backend.DestroyVoice(voice_);
    for (const OneShot& shot : oneShots_)
        backend.DestroyVoice(shot.voice);
}

bool AudioSource::VoicesCurrent() const {
    return voiceGeneration_ == AudioBackend::Generation();
}

// Clears the handles without destroying them, since they mean nothing to the backend now
// installed. Stamping the current generation here makes the voices taken next count as current.
void AudioSource::ForgetStaleVoices() {
    if (VoicesCurrent()) return;
    voice_ = 0;
    oneShots_.clear();
    nextOneShot_ = 0;
    voiceGeneration_ = AudioBackend::Generation();
}

// Stale handles must go before the test for 0, or a handle from the old backend would be returned
// as if it were live. When CreateVoice fails, voice_ stays 0, so the next play tries again.
VoiceHandle AudioSource::MainVoice() {
    ForgetStaleVoices();
    if (voice_ == 0) voice_ = AudioBackend::Current().CreateVoice();
    return voice_;
}

// Returns true when the caller must keep its old value. The test is needed because std::clamp and
// std::max compare with <, which is false for NaN, so NaN would pass straight through them.
// Infinities are not refused here.
bool AudioSource::Refused(float value, const char* setting) {
    if (!std::isnan(value)) return false;
    Debug::LogWarningf("{} '{}': {} NaN refused", Tag(), name(), setting);
    return true;
}

VoiceSettings AudioSource::Settings(float volumeScale) const {
    VoiceSettings s;
    // Clamped after the multiplication, so a scale above 1 can lift a quiet source but not pass
    // full volume: 0.5 * 1.5 gives 0.75, while 0.5 * 3 gives 1.
    s.volume = std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
    s.pitch = pitch_;
    s.loop = loop_;
    s.spatialBlend = spatialBlend_;
    s.position = transform()->position();
    s.minDistance = minDistance_;
    s.maxDistance = maxDistance_;
    s.spread = spread_;
    s.rolloffMode = rolloffMode_;
    s.customCurve = customCurve_;
    return s;
}

// Sends the current settings to the main voice and each one-shot. With no current voices it does
// nothing, and the setters lose nothing by that: the fields are already stored and the next play
// reads them through Settings.
void AudioSource::PushSettings() {
    if (!VoicesCurrent()) return;
    IAudioBackend& backend = AudioBackend::Current();
    const VoiceSettings settings = Settings();
    sentPosition_ = settings.position;
    if (voice_ != 0) backend.Update(voice_, settings);
    for (const OneShot& shot : oneShots_) {
        VoiceSettings scaled = settings;
        // Scaled from volume_ rather than from the already clamped main volume, giving the same
        // result as Settings(volumeScale) gave when the shot began. Loop is forced off so that a
        // looping source does not make its one-shots repeat.
        scaled.volume = std::clamp(volume_ * shot.volumeScale, 0.0f, 1.0f);
        scaled.loop = false;
        backend.Update(shot.voice, scaled);
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Only the main voice is stopped; one-shots play clips of their own and carry on.
    if (VoicesCurrent() && voice_ != 0) AudioBackend::Current().Stop(voice_);
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (Refused(volume, "volume")) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    PushSettings();
}

void AudioSource::SetPitch(float pitch) {
    // A pitch of 0 or less would keep a voice from ever reaching the end of its clip, as the null
    // backend advances by elapsed time times pitch.
    if (std::isnan(pitch) || pitch <= 0.0f || std::isinf(pitch)) {
        Debug::LogWarningf("{} '{}': pitch {} refused; it must be a positive number", Tag(), name(), pitch);
        return;
    }
    pitch_ = pitch;
    PushSettings();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    PushSettings();
}

void AudioSource::SetSpatialBlend(float blend) {
    if (Refused(blend, "spatialBlend")) return;
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
    PushSettings();
}

void AudioSource::SetMinDistance(float distance) {
    if (Refused(distance, "minDistance")) return;
    minDistance_ = std::max(distance, 0.0f);
    // With the default maximum of 500, a minimum of 600 moves both to 600. To lower both, set the
    // minimum first: going from 600..800 to 1..5, SetMaxDistance(5) called first would be raised
    // to 600.
    maxDistance_ = std::max(maxDistance_, minDistance_);
    PushSettings();
}

void AudioSource::SetMaxDistance(float distance) {
    if (Refused(distance, "maxDistance")) return;
    maxDistance_ = std::max(distance, minDistance_);
    PushSettings();
}

void AudioSource::SetSpread(float degrees) {
    if (Refused(degrees, "spread")) return;
    spread_ = std::clamp(degrees, 0.0f, 360.0f);
    PushSettings();
}

void AudioSource::SetRolloffMode(AudioRolloffMode mode) {
    rolloffMode_ = mode;
    PushSettings();
}

void AudioSource::SetCustomRolloffCurve(const AnimationCurve& curve) {
    // A new curve object is made on each call, so settings handed out earlier keep the curve they
    // were given.
    customCurve_ = std::make_shared<const AnimationCurve>(curve);
    PushSettings();
}

void AudioSource::StartClip() {
    if (clip_ == nullptr) {
        Debug::LogWarningf("{} '{}': Play with no clip", Tag(), name());
        return;
    }
    const VoiceHandle voice = MainVoice();
    if (voice == 0) return;
    const VoiceSettings settings = Settings();
    sentPosition_ = settings.position;
    AudioBackend::Current().Play(voice, clip_, settings);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarningf("{} '{}': cannot play a disabled audio source", Tag(), name());
        return;
    }
    StartClip();
}

void AudioSource::Stop() {
    if (!VoicesCurrent()) return;
    IAudioBackend& backend = AudioBackend::Current();
    if (voice_ != 0) backend.Stop(voice_);
    for (const OneShot& shot : oneShots_)
        backend.Stop(shot.voice);
}

void AudioSource::Pause() {
    if (VoicesCurrent() && voice_ != 0) AudioBackend::Current().Pause(voice_);
}

void AudioSource::UnPause() {
    if (VoicesCurrent() && voice_ != 0) AudioBackend::Current().Resume(voice_);
}

bool AudioSource::isPlaying() const {
    if (!VoicesCurrent()) return false;
    const IAudioBackend& backend = AudioBackend::Current();
    if (voice_ != 0 && backend.State(voice_) == VoiceState::Playing) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return backend.State(shot.voice) == VoiceState::Playing; });
}

float AudioSource::time() const {
    if (!VoicesCurrent() || voice_ == 0) return 0.0f;
    return static_cast<float>(AudioBackend::Current().PlaybackTime(voice_));
}

// Picks a slot in three steps: a stopped voice, then a new voice while there are fewer than
// kMaxOneShots, then the slot at nextOneShot_. With all 8 busy the cursor takes slot 0, then 1,
// and returns to 0 after 7. A result of 0 means no voice could be made, and no slot is added for
// it.
VoiceHandle AudioSource::OneShotVoice(float volumeScale) {
    ForgetStaleVoices();
    IAudioBackend& backend = AudioBackend::Current();
    for (OneShot& shot : oneShots_) {
        if (backend.State(shot.voice) != VoiceState::Stopped) continue;
        shot.volumeScale = volumeScale;
        return shot.voice;
    }
    if (oneShots_.size() < kMaxOneShots) {
        const VoiceHandle voice = backend.CreateVoice();
        if (voice != 0) oneShots_.push_back({voice, volumeScale});
        return voice;
    }
    OneShot& oldest = oneShots_[nextOneShot_];
    nextOneShot_ = (nextOneShot_ + 1) % oneShots_.size();
    oldest.volumeScale = volumeScale;
    return oldest.voice;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarningf("{} '{}': cannot play a disabled audio source", Tag(), name());
        return;
    }
    if (clip == nullptr) {
        Debug::LogWarningf("{} '{}': PlayOneShot with no clip", Tag(), name());
        return;
    }
    if (std::isnan(volumeScale)) volumeScale = 1.0f;
    const VoiceHandle voice = OneShotVoice(volumeScale);
    if (voice == 0) return;
    // sentPosition_ is not touched here: the main voice may still have an older position, and
    // LateUpdate must see the difference to send the new one to it.
    VoiceSettings settings = Settings(volumeScale);
    settings.loop = false;
    AudioBackend::Current().Play(voice, std::move(clip), settings);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_ != nullptr) StartClip();
}

void AudioSource::OnDisable() {
    Stop();
}

// A 2D source needs no position updates, and one that has not moved since the last send is
// skipped, so the backend is called only when there is something new to tell it.
void AudioSource::LateUpdate() {
    if (spatialBlend_ <= 0.0f || !VoicesCurrent()) return;
    if (voice_ == 0 && oneShots_.empty()) return;
    if (transform()->position() == sentPosition_) return;
    PushSettings();
}

}  // namespace Engine
