// The pool holds its cases by pointer so a case handed out stays put while the pool grows.
#include "framework/audio/audio_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/core/transform.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "framework/audio/audio_save.h"
#include "framework/save/save_controller.h"

namespace Virelo {
namespace {

// Everything the static functions share. `volumes` is indexed by the enum's number, Music at 0 and
// Sound at 1, so its size and its starting values have to follow the enum.
struct State {
    bool initialised = false;
    std::vector<std::unique_ptr<AudioSourceCase>> pool;
    std::shared_ptr<AudioClips> clips;
    Engine::Ref<Engine::AudioListener> listener;
    std::shared_ptr<AudioSave> save;
    std::array<float, kAudioTypeCount> volumes{1.0f, 1.0f};
    float maxDistance = AudioController::kDefaultMaxDistance;
    float spread = AudioController::kDefaultSpread;
    Engine::AnimationCurve rolloffCurve = AudioController::DefaultRolloffCurve();
    Engine::Event<AudioType, float> onVolumeChanged;
};

// The state is created on first use, which avoids depending on the order in which static objects
// are initialised. Every access passes the main-thread check here.
State& Current() {
    ENGINE_ASSERT_MAIN_THREAD();
    static State state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "AudioController.ResetStatics",
                                                   [] { AudioController::ResetStatics(); });

// Guards the volume array: an AudioType can hold a number outside the enum, such as the -1 that
// AudioSave uses for an unreadable channel.
bool IsKnown(AudioType type) {
    return std::find(std::begin(kAudioTypes), std::end(kAudioTypes), type) != std::end(kAudioTypes);
}

// Call it after IsKnown has accepted the type; -1 would turn into a huge index.
size_t IndexOf(AudioType type) {
    return static_cast<size_t>(type);
}

// Stored volumes come from a file: NaN reads as full volume, anything else is held to 0..1.
float StoredVolume(float volume) {
    // NaN needs its own test because std::clamp hands it back unchanged. A stored 1.7 becomes 1
    // and -0.2 becomes 0.
    return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

void LoadVolumes(State& state) {
    // Filled first, so a channel without a stored entry reads full volume.
    state.volumes.fill(1.0f);
    if (state.save == nullptr) return;
    // Later entries of a channel win over earlier ones.
    for (const AudioSave::VolumeData& data : state.save->volumeDatas) {
        if (!IsKnown(data.audioType)) {
            Engine::Debug::LogWarningf("[AudioController]: Unknown audio type {} in the save is ignored",
                                       static_cast<int>(data.audioType));
            continue;
        }
        state.volumes[IndexOf(data.audioType)] = StoredVolume(data.volume);
    }
}

AudioSourceCase& AddCase(State& state) {
    return *state.pool.emplace_back(
        std::make_unique<AudioSourceCase>(state.maxDistance, state.spread, state.rolloffCurve));
}

}  // namespace

Engine::AnimationCurve AudioController::DefaultRolloffCurve() {
    // The tangents at both keys are 0, which makes the curve level at each end.
    return Engine::AnimationCurve(
        {Engine::Keyframe{0.0f, 1.0f, 0.0f, 0.0f}, Engine::Keyframe{1.0f, 0.0f, 0.0f, 0.0f}});
}

void AudioController::ResetStatics() {
    // The source settings return to their defaults along with the rest, so SetSourceSettings has
    // to run again before the next Init.
    Current() = State{};
}

void AudioController::SetSourceSettings(float maxDistance, float spread,
                                        const Engine::AnimationCurve& curve) {
    // The values are just stored here. A case takes them when it is built, so a call after Init
    // changes the sources added or replaced later and leaves the existing ones alone.
    State& state = Current();
    state.maxDistance = maxDistance;
    state.spread = spread;
    state.rolloffCurve = curve;
}

void AudioController::Init(std::shared_ptr<Virelo::AudioClips> clips, int poolSize) {
    // Tested before any state is touched, so a later call with clips can still do the full set-up.
    if (clips == nullptr) {
        Engine::Debug::LogError(
            "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio "
            "Controller "
            "script.");
        return;
    }
    State& state = Current();
    if (state.initialised) {
        Engine::Debug::LogWarning("[AudioController]: Init was called again; the first set-up stays");
        return;
    }
    // The save object has to be in place before LoadVolumes, which falls back to full volume
    // without one.
    state.save = SaveController::GetSaveObject<AudioSave>(AudioSave::kSaveKey);
    LoadVolumes(state);
    CreateListener();
    state.clips = std::move(clips);
    state.pool.clear();
    // A size of 0 is allowed: the pool starts empty and the first sound adds a source.
    for (int i = 0; i < poolSize; ++i)
        AddCase(state);
    // Set last, because GetFreeSource refuses to hand out sources until this is true.
    state.initialised = true;
}

bool AudioController::IsInitialised() {
    return Current().initialised;
}

AudioClips* AudioController::AudioClips() {
    return Current().clips.get();
}

Engine::AudioListener* AudioController::Listener() {
    return Current().listener.Get();
}

void AudioController::CreateListener() {
    State& state = Current();
    // Lets Init and AttachListener both call this in either order without making a second
    // listener.
    if (state.listener) return;
    Engine::GameObject* object = Engine::GameObject::Create(kListenerName);
    Engine::GameObject::DontDestroyOnLoad(object);
    state.listener = object->AddComponent<Engine::AudioListener>();
}

Engine::Transform* AudioController::AttachListener(Engine::Transform* parent) {
    CreateListener();
    Engine::Transform* transform = Listener()->transform();
    // Parented first, then reset, since the local position and rotation are relative to the new
    // parent.
    transform->SetParent(parent, false);
    transform->SetLocalPosition(glm::vec3(0.0f));
    transform->SetLocalRotation(Engine::Quaternion::Identity);
    return transform;
}

// Does not reserve the source: it counts as free until something plays on it, so two calls in a
// row without a play return the same case.
AudioSourceCase* AudioController::GetFreeSource() {
    State& state = Current();
    if (!state.initialised) return nullptr;
    for (std::unique_ptr<AudioSourceCase>& pooled : state.pool) {
        // A source destroyed from outside is replaced where it stood, keeping the pool's order.
        if (pooled->AudioSource() == nullptr)
            pooled = std::make_unique<AudioSourceCase>(state.maxDistance, state.spread, state.rolloffCurve);
        // A case rebuilt just above has not played yet, so it is returned here at once.
        if (!pooled->IsPlaying()) return pooled.get();
    }
    return &AddCase(state);
}

size_t AudioController::PoolSize() {
    return Current().pool.size();
}

// Despite its name this starts nothing. It checks the clip and picks a source, and the callers set
// that source up and play it.
AudioSourceCase* AudioController::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (clip == nullptr) {
        Engine::Debug::LogError("[AudioController]: Audio clip is null");
        return nullptr;
    }
    AudioSourceCase* free = GetFreeSource();
    if (free == nullptr) {
        Engine::Debug::LogErrorf(
            "[AudioController]: Audio Controller is not initialised; \"{}\" is not played", clip->name());
    }
    return free;
}

void AudioController::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volume, float pitch) {
    AudioSourceCase* free = Play(clip);
    if (free == nullptr) return;
    Engine::AudioSource* source = free->AudioSource();
    // Flat and positioned sounds share the pool, so blend and pitch are set on every play;
    // otherwise the source would keep those of its previous sound.
    source->SetSpatialBlend(0.0f);
    source->SetPitch(pitch);
    free->Play(clip, volume, AudioType::Sound);
}

void AudioController::PlaySoundAt(const std::shared_ptr<Engine::AudioClip>& clip, const glm::vec3& position,
                                  float volume, float pitch) {
    AudioSourceCase* free = Play(clip);
    if (free == nullptr) return;
    // Moved before the play, so the sound starts at its place and not where the source was last
    // used.
    free->GameObject()->transform()->SetPosition(position);
    Engine::AudioSource* source = free->AudioSource();
    source->SetSpatialBlend(1.0f);
    source->SetPitch(pitch);
    free->Play(clip, volume, AudioType::Sound);
}

float AudioController::GetVolume(AudioType type) {
    if (!IsKnown(type)) return 1.0f;
    return Current().volumes[IndexOf(type)];
}

void AudioController::SetVolume(AudioType type, float volume) {
    if (!IsKnown(type)) return;
    // Refused before the clamp, which would let NaN through to the sources and the save.
    if (std::isnan(volume)) {
        Engine::Debug::LogWarning("[AudioController]: A volume of NaN is refused");
        return;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    State& state = Current();
    for (const std::unique_ptr<AudioSourceCase>& pooled : state.pool) {
        // Idle cases are skipped because their next Play reads the channel volume afresh.
        if (pooled->Type() != type || !pooled->IsPlaying()) continue;
        // Scaled from the base volume, not the current one, so changes do not pile up: a base of
        // 0.5 plays at 0.2 with the channel at 0.4 and returns to 0.5 at 1, even after the channel
        // was at 0.
        pooled->AudioSource()->SetVolume(pooled->BaseVolume() * volume);
    }
    // Stored before the event is raised, so a listener that calls GetVolume already reads the new
    // value. The save takes its numbers from here as well.
    state.volumes[IndexOf(type)] = volume;
    SaveController::MarkSaveRequired();
    state.onVolumeChanged.Raise(type, volume);
}

bool AudioController::IsVolumeOn(AudioType type) {
    return GetVolume(type) == 1.0f;
}

Engine::Event<AudioType, float>& AudioController::OnVolumeChanged() {
    return Current().onVolumeChanged;
}

}  // namespace Virelo
