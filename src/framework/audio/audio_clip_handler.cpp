/*
 * Plays clips at a volume and pitch of its own, on a custom source when advanced settings are on
 * and one is set, otherwise through AudioController. Both play calls first ask NextPitch, which
 * may refuse the play, then try PlayOnCustomSource. The custom source's volume is the channel
 * volume times clipVolume, and it is set again on play, on each fade step and, while the listener
 * is subscribed, when the channel volume changes.
 */
#include "framework/audio/audio_clip_handler.h"

#include <algorithm>

#include "engine/time/time.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_type_content.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_extensions.h"

namespace Virelo {

// The fade's callback captures this, so the tween must not outlive the handler.
AudioClipHandler::~AudioClipHandler() {
    TweenExtensions::KillIfActive(fadeTween_);
}

bool AudioClipHandler::NextPitch(float& pitch) {
    pitch = 1.0f;
    if (!advancedSettings) return true;
    const float now = Engine::Time::CurrentTime();
    // A refused play leaves lastPlayTime_ alone, so rapid calls do not prolong the wait.
    if (now < lastPlayTime_ + minDelay) return false;
    lastPlayTime_ = now;
    if (!dynamicPitch) return true;

    // Held at the top step rather than counted on, so a long burst cannot overflow the counter.
    pitchStep_ = std::min(pitchStep_ + 1, std::max(pitchSteps, 0));
    // Comes after the increment so that the first play after a pause uses step 0. With pitchSteps
    // 4, a burst from there gives t = 0, 0.25, 0.5, 0.75, 1 and then stays at 1.
    if (now > pitchResetAt_) pitchStep_ = 0;
    pitchResetAt_ = now + pitchResetTime;
    // No steps means there is only the last one.
    const float t = pitchSteps > 0 ? static_cast<float>(pitchStep_) / static_cast<float>(pitchSteps) : 1.0f;
    pitch = pitchRange.Lerp(t);
    return true;
}

bool AudioClipHandler::PlayOnCustomSource(const std::shared_ptr<Engine::AudioClip>& clip, float pitch) {
    Engine::AudioSource* source = advancedSettings ? customAudioSource.Get() : nullptr;
    if (source == nullptr) return false;
    source->SetClip(clip);
    source->SetVolume(AudioController::GetVolume(audioType) * clipVolume);
    source->SetPitch(pitch);
    source->Play();
    return true;
}

void AudioClipHandler::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    float pitch = 1.0f;
    if (!NextPitch(pitch)) return;
    if (PlayOnCustomSource(clip, pitch)) return;
    AudioController::PlaySound(clip, clipVolume, pitch);
}

void AudioClipHandler::PlayAt(const std::shared_ptr<Engine::AudioClip>& clip, const glm::vec3& position) {
    float pitch = 1.0f;
    if (!NextPitch(pitch)) return;
    if (PlayOnCustomSource(clip, pitch)) return;
    AudioController::PlaySoundAt(clip, position, clipVolume, pitch);
}

TweenCaseHandle AudioClipHandler::FadeVolume(float target, float duration) {
    Engine::AudioSource* source = advancedSettings ? customAudioSource.Get() : nullptr;
    if (source == nullptr) return {};
    // Two live fades would both write clipVolume.
    TweenExtensions::KillIfActive(fadeTween_);
    fadeTween_ = Tween::DoFloat(
        clipVolume, target, duration,
        [this](float value) {
            // The source is looked up again at each step because it can go away during the fade;
            // clipVolume still moves on, and later plays start from it.
            clipVolume = value;
            if (Engine::AudioSource* faded = customAudioSource.Get())
                faded->SetVolume(AudioController::GetVolume(audioType) * clipVolume);
        },
        0.0f, false, UpdateMethod::Update, source);
    return fadeTween_;
}

// Uses the volume passed in by the event; clipVolume stays as it is, so the two factors remain
// separate.
void AudioClipHandler::HandleVolumeChanged(AudioType type, float volume) {
    if (!advancedSettings || type != audioType) return;
    Engine::AudioSource* source = customAudioSource.Get();
    if (source == nullptr) return;
    source->SetVolume(clipVolume * volume);
}

void AudioClipHandler::AddVolumeListener() {
    volumeListener_ = AudioController::OnVolumeChanged().Subscribe(
        [this](AudioType type, float volume) { HandleVolumeChanged(type, volume); });
}

void AudioClipHandler::RemoveVolumeListener() {
    volumeListener_.Reset();
}

void AudioClipHandler::StopCustomSource() {
    if (Engine::AudioSource* source = customAudioSource.Get()) source->Stop();
}

// A key absent from the record keeps the field's current value.
void AudioClipHandler::ReadContent(const Engine::ContentReader& record) {
    if (record.Has("audioType")) audioType = ReadAudioType(record.Child("audioType"));
    clipVolume = record.GetOr("clipVolume", clipVolume);
    advancedSettings = record.GetOr("advancedSettings", advancedSettings);
    minDelay = record.GetOr("minDelay", minDelay);
    dynamicPitch = record.GetOr("dynamicPitch", dynamicPitch);
    if (record.Has("pitchRange")) {
        const auto range = record.Get<glm::vec2>("pitchRange");
        pitchRange = DuoFloat(range);
    }
    pitchSteps = record.GetOr("pitchSteps", pitchSteps);
    pitchResetTime = record.GetOr("pitchResetTime", pitchResetTime);
}

}  // namespace Virelo
