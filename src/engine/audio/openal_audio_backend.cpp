// AL errors are cleared before each call that can fail and checked right after; a failure there is logged
// and leaves the voice silent rather than stopping the game. Buffers are keyed by clip id and hold a weak
// reference to the clip: once no voice and no game code keeps the clip, its buffer is deleted on the next
// upload (AL refuses to delete a buffer still attached to a source, and attached clips are kept alive by
// their voice).
#include "engine/audio/openal_audio_backend.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_rolloff.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"

namespace Engine {
namespace {

// Left-handed (ours) to right-handed (OpenAL).
void SetVector(ALuint source, ALenum param, const glm::vec3& v) {
    alSource3f(source, param, v.x, v.y, -v.z);
}

ALenum FormatOf(const AudioClip& clip, bool asFloat) {
    // The float formats come from AL_EXT_FLOAT32, so asFloat may be true only where that extension
    // was found. It must also match the type of the samples passed to alBufferData.
    if (asFloat) return clip.channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    return clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

}  // namespace

// Returns null and fills error on failure, after releasing whatever was already opened. On success
// the new context is current and the returned backend owns both the context and the device.
std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(std::string& error, const char* deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (device == nullptr) {
        error = deviceName != nullptr ? fmt::format("OpenAL could not open the device \"{}\"", deviceName)
                                      : "OpenAL could not open the default device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        // The error code is read before the device is closed, since it is kept by the device. The
        // context then goes before the device it was created on.
        error = fmt::format("OpenAL could not create a context (ALC error {:#x})", alcGetError(device));
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(device, context));
}

OpenAlAudioBackend::OpenAlAudioBackend(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    deviceName_ = name != nullptr ? name : "an unnamed device";
    // These queries and the AL calls below act on the current context, so the context must already
    // be current when the constructor runs, as Open ensures.
    sourceDistanceModel_ = alIsExtensionPresent("AL_EXT_source_distance_model") == AL_TRUE;
    float32_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    sourceRadius_ = alIsExtensionPresent("AL_EXT_SOURCE_RADIUS") == AL_TRUE;
    // With the extension enabled, each source follows the model Apply gives it. Without it, the
    // inverse model set below holds for every source, and NeedsComputedGain sends linear rolloff
    // through a computed gain instead.
    if (sourceDistanceModel_) alEnable(AL_SOURCE_DISTANCE_MODEL);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    SetListener(listener_);
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    // Another backend may have been opened meanwhile; clean up in our own context and give its back.
    ALCcontext* previous = alcGetCurrentContext();
    alcMakeContextCurrent(context_);
    // Sources go before buffers, because AL will not delete a buffer that a source still uses.
    for (auto& [handle, voice] : voices_)
        alDeleteSources(1, &voice.source);
    voices_.clear();
    for (auto& [id, cached] : buffers_)
        alDeleteBuffers(1, &cached.buffer);
    buffers_.clear();
    // A context must not be current when it is destroyed, so if ours was the current one, none is
    // current afterwards.
    alcMakeContextCurrent(previous == context_ ? nullptr : previous);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

const OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(VoiceHandle voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

VoiceHandle OpenAlAudioBackend::CreateVoice() {
    // Discards any error left by an earlier call, so the check below reports only on alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // Logged once for each backend, since a game out of sources could otherwise repeat it with
        // every new sound. The returned 0 makes the audio source skip its play.
        if (!warnedOutOfSources_)
            Debug::LogWarning("[Audio] OpenAL has no more sources; further sounds are silent");
        warnedOutOfSources_ = true;
        return 0;
    }
    const VoiceHandle handle = nextHandle_++;
    voices_.emplace(handle, Voice{source, nullptr, {}});
    return handle;
}

void OpenAlAudioBackend::DestroyVoice(VoiceHandle voice) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    // Deleting the source also lets go of its buffer. Erasing the voice then drops its hold on the
    // clip, and if that was the last one, DeleteUnusedBuffers can remove the buffer later.
    alDeleteSources(1, &found->second.source);
    voices_.erase(found);
}

void OpenAlAudioBackend::DeleteUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        alDeleteBuffers(1, &it->second.buffer);
        it = buffers_.erase(it);
    }
}

// Returns the buffer for a clip, uploading its samples on first use, or 0 on failure. The clip
// must not be null. Unused buffers are swept only on a cache miss, so replaying a cached clip
// costs a single lookup.
ALuint OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    const auto cached = buffers_.find(clip->id());
    if (cached != buffers_.end()) return cached->second.buffer;
    DeleteUnusedBuffers();

    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        Debug::LogErrorf("[Audio] OpenAL could not make a buffer for {}", clip->name());
        return 0;
    }
    // Float samples are uploaded as they are only when the device supports them; everything else
    // goes through 16-bit PCM.
    const bool asFloat = clip->format() == AudioSampleFormat::Float32 && float32_;
    if (asFloat) {
        const auto& data = clip->floatData();
        alBufferData(buffer, FormatOf(*clip, true), data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(float)), clip->frequency());
    } else {
        const std::vector<int16_t> data = clip->ToPcm16();
        alBufferData(buffer, FormatOf(*clip, false), data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(int16_t)), clip->frequency());
    }
    if (const ALenum failed = alGetError(); failed != AL_NO_ERROR) {
        Debug::LogErrorf("[Audio] OpenAL refused the samples of {} (AL error {:#x})", clip->name(), failed);
        // The failed buffer is freed and not cached, so the next Play of this clip tries the
        // upload again.
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(clip->id(), CachedBuffer{clip, buffer});
    return buffer;
}

// Tells whether the gain must be worked out here instead of by AL. A fully 3D logarithmic sound
// never needs it, a linear one only without per-source distance models, and a custom curve or a
// partial blend always does.
bool OpenAlAudioBackend::NeedsComputedGain(const VoiceSettings& settings) const {
    if (settings.spatialBlend < 1.0f) return true;
    if (settings.rolloffMode == AudioRolloffMode::Logarithmic) return false;
    if (settings.rolloffMode == AudioRolloffMode::Linear) return !sourceDistanceModel_;
    return true;
}

// Writes all the stored settings to the AL source, including values that an earlier mode may have
// left behind, so a voice can switch between 2D and 3D while playing.
void OpenAlAudioBackend::Apply(const Voice& voice) const {
    const VoiceSettings& s = voice.settings;
    const ALuint source = voice.source;
    alSourcef(source, AL_PITCH, s.pitch);
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);

    if (s.spatialBlend <= 0.0f) {
        // A position of zero relative to the listener puts the sound at the listener wherever it
        // moves, and a rolloff factor of 0 leaves the volume alone.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcef(source, AL_GAIN, s.volume);
        // Clears the radius a voice may still have from an earlier 3D setting.
        if (sourceRadius_) alSourcef(source, AL_SOURCE_RADIUS, 0.0f);
        return;
    }

    const float minDistance = std::max(s.minDistance, AudioRolloff::kMinimumDistance);
    // Repeated after the floor on minDistance: with both distances at 0, the minimum becomes 0.01
    // and the maximum must follow it.
    const float maxDistance = std::max(s.maxDistance, minDistance);
    const float distance = glm::length(s.position - listener_.position);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    SetVector(source, AL_POSITION, s.position);
    alSourcef(source, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(source, AL_MAX_DISTANCE, maxDistance);
    if (NeedsComputedGain(s)) {
        const float gain =
            AudioRolloff::Gain(s.rolloffMode, distance, minDistance, maxDistance, s.customCurve.get());
        // Turns off AL's own attenuation, or distance would be counted twice. The position set
        // above still gives the sound its direction.
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcef(source, AL_GAIN, s.volume * AudioRolloff::BlendedGain(s.spatialBlend, gain));
    } else {
        if (sourceDistanceModel_) {
            const bool linear = s.rolloffMode == AudioRolloffMode::Linear;
            alSourcei(source, AL_DISTANCE_MODEL,
                      linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
        }
        // With a factor of 1, AL's inverse model equals minDistance / distance: for a minimum of 2
        // at distance 8 it gives 2 / (2 + (8 - 2)) = 0.25.
        alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
        alSourcef(source, AL_GAIN, s.volume);
    }
    if (sourceRadius_) {
        // At 180 degrees the listener sits on the edge of the source's sphere: sound from all around.
        const float halfSpread = std::clamp(s.spread, 0.0f, 180.0f) * 0.5f * Mathf::Deg2Rad;
        // A spread of 60 degrees has a half angle of 30, whose sine is 0.5, so the radius is half
        // the distance. Spreads above 180 are held at 180, where the radius equals the distance.
        alSourcef(source, AL_SOURCE_RADIUS, distance * std::sin(halfSpread));
    }
}

void OpenAlAudioBackend::Play(VoiceHandle voice, std::shared_ptr<const AudioClip> clip,
                              const VoiceSettings& settings) {
    const auto found = voices_.find(voice);
    if (found == voices_.end() || clip == nullptr) return;
    Voice& v = found->second;
    const ALuint buffer = BufferFor(clip);
    // AL does not allow the buffer of a playing or paused source to be changed, so the source is
    // stopped first. This comes before the test for 0, so a failed upload also ends the previous
    // sound.
    alSourceStop(v.source);
    if (buffer == 0) return;
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Replaced only after the new buffer is attached. Until then the old clip must stay alive,
    // because its buffer is still in use by the source.
    v.clip = std::move(clip);
    v.settings = settings;
    // Settings go in before alSourcePlay so that the sound does not begin with the gain or
    // position of the previous one.
    Apply(v);
    alSourcePlay(v.source);
}

void OpenAlAudioBackend::Stop(VoiceHandle voice) {
    if (const Voice* v = Find(voice)) alSourceStop(v->source);
}

void OpenAlAudioBackend::Pause(VoiceHandle voice) {
    if (const Voice* v = Find(voice); v != nullptr && State(voice) == VoiceState::Playing)
        alSourcePause(v->source);
}

void OpenAlAudioBackend::Resume(VoiceHandle voice) {
    // The Paused test matters: alSourcePlay on a playing or stopped source would start it again
    // from the beginning.
    if (const Voice* v = Find(voice); v != nullptr && State(voice) == VoiceState::Paused)
        alSourcePlay(v->source);
}

void OpenAlAudioBackend::Update(VoiceHandle voice, const VoiceSettings& settings) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    // Stored as well as applied, because SetListener needs the settings later to recompute the
    // gain.
    found->second.settings = settings;
    Apply(found->second);
}

VoiceState OpenAlAudioBackend::State(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    if (v == nullptr) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    if (state == AL_PAUSED) return VoiceState::Paused;
    // Also covers AL_INITIAL, the state of a source that has not been played yet.
    return VoiceState::Stopped;
}

double OpenAlAudioBackend::PlaybackTime(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    if (v == nullptr) return 0.0;
    ALfloat seconds = 0.0f;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioBackend::SetListener(const ListenerPose& pose) {
    listener_ = pose;
    // Z is negated as it is for sources, so that both are in the same right-handed space.
    alListener3f(AL_POSITION, pose.position.x, pose.position.y, -pose.position.z);
    const ALfloat orientation[6] = {pose.forward.x, pose.forward.y, -pose.forward.z,
                                    pose.up.x,      pose.up.y,      -pose.up.z};
    alListenerfv(AL_ORIENTATION, orientation);
    // Computed gains depend on the listener distance.
    for (const auto& [handle, voice] : voices_) {
        // 2D voices ignore the listener, and for natively attenuated ones AL works out the gain
        // from the new position itself. Only gains computed here would otherwise stay at the old
        // distance.
        if (voice.settings.spatialBlend > 0.0f && NeedsComputedGain(voice.settings)) Apply(voice);
    }
}

void OpenAlAudioBackend::SetMasterVolume(float volume) {
    alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace Engine
