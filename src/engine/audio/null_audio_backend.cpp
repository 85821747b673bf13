/*
 * Simulates playback with a clock and a table of voices, without producing sound. Play records the
 * clip's length, the settings and the start time; no timer runs after that. Pause, Resume, Update,
 * State and PlaybackTime first call Advance, which adds the time since the voice was last touched
 * and ends or wraps the clip. Even the const queries can therefore change a voice, which is why
 * the table is mutable.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace Engine {

NullAudioBackend::NullAudioBackend(std::function<double()> now) : now_(std::move(now)) {
    // Without a current world the clock reads 0, so no time passes and playing voices stay where
    // they are.
    if (!now_) now_ = [] { return World::HasCurrent() ? World::Current().time().unscaledTime : 0.0; };
}

VoiceHandle NullAudioBackend::CreateVoice() {
    const VoiceHandle handle = nextHandle_++;
    voices_.emplace(handle, Voice{});
    return handle;
}

void NullAudioBackend::DestroyVoice(VoiceHandle voice) {
    voices_.erase(voice);
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceHandle voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

void NullAudioBackend::Advance(Voice& voice) const {
    const double now = now_();
    const double elapsed = now - voice.advancedAt;
    // Updated even when the voice is not playing, so time spent paused is dropped and not added
    // after Resume.
    voice.advancedAt = now;
    if (voice.state != VoiceState::Playing || elapsed <= 0.0) return;
    voice.position += elapsed * static_cast<double>(voice.settings.pitch);
    if (voice.position < voice.clipLength) return;
    if (!voice.settings.loop) {
        voice.state = VoiceState::Stopped;
        voice.position = 0.0;
        return;
    }
    // At pitch 2, a looping 3 second clip started 2 seconds ago is at 4, which wraps to 1. fmod
    // copes with several loops passing between two calls, and the length test avoids fmod by zero
    // for an empty clip.
    voice.position = voice.clipLength > 0.0 ? std::fmod(voice.position, voice.clipLength) : 0.0;
}

void NullAudioBackend::Play(VoiceHandle voice, std::shared_ptr<const AudioClip> clip,
                            const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (v == nullptr || clip == nullptr) return;
    v->clipLength = clip->length();
    v->settings = settings;
    v->position = 0.0;
    v->advancedAt = now_();
    // An empty clip that does not loop is over as soon as it starts.
    v->state = v->clipLength > 0.0 || settings.loop ? VoiceState::Playing : VoiceState::Stopped;
}

void NullAudioBackend::Stop(VoiceHandle voice) {
    Voice* v = Find(voice);
    if (v == nullptr) return;
    // No Advance is needed, as the position is reset anyway and Play sets a new start time.
    v->state = VoiceState::Stopped;
    v->position = 0.0;
}

void NullAudioBackend::Pause(VoiceHandle voice) {
    Voice* v = Find(voice);
    if (v == nullptr) return;
    Advance(*v);
    if (v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void NullAudioBackend::Resume(VoiceHandle voice) {
    Voice* v = Find(voice);
    if (v == nullptr) return;
    // Run while still paused, so that it only moves advancedAt to now; switching to Playing first
    // would count the whole pause as playback.
    Advance(*v);
    if (v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void NullAudioBackend::Update(VoiceHandle voice, const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (v == nullptr) return;
    Advance(*v);  // the time so far ran at the old pitch
    v->settings = settings;
}

VoiceState NullAudioBackend::State(VoiceHandle voice) const {
    Voice* v = Find(voice);
    if (v == nullptr) return VoiceState::Stopped;
    Advance(*v);
    return v->state;
}

double NullAudioBackend::PlaybackTime(VoiceHandle voice) const {
    Voice* v = Find(voice);
    if (v == nullptr) return 0.0;
    Advance(*v);
    return v->position;
}

const VoiceSettings* NullAudioBackend::SettingsOf(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v == nullptr ? nullptr : &v->settings;
}

std::vector<VoiceHandle> NullAudioBackend::Voices() const {
    std::vector<VoiceHandle> handles;
    handles.reserve(voices_.size());
    for (const auto& [handle, voice] : voices_)
        handles.push_back(handle);
    // The map has no order of its own, but handles are given out in rising order, so sorting them
    // gives the order of creation.
    std::sort(handles.begin(), handles.end());
    return handles;
}

}  // namespace Engine
