/*
 * Keeps the cloud kinds, keyed by name hash, and the clouds now flying. Init fills the registry; a
 * spawn looks its kind up, builds an Animation on it and puts that in the running list, whose
 * reference keeps the cloud alive between tween callbacks. The cloud takes itself off the list
 * after its last arrival, while StopAll and Unload end clouds early. Every refusal in SpawnByHash
 * logs an error and answers the callback on the spot.
 */
#include "framework/ui/floating_cloud.h"

#include <algorithm>
#include <unordered_map>

#include "engine/content/key_hash.h"
#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/audio_controller.h"
#include "framework/currency/currency_controller.h"
#include "framework/pool/pool_manager.h"
#include "framework/tween/tween.h"
#include "framework/ui/floating_cloud_animation.h"
#include "framework/ui/floating_cloud_settings.h"

namespace Virelo {
namespace {

constexpr float kCurrencyIconSize = 100.0f;

struct CloudState {
    // Shared with the animations, so a cloud can still read its kind after the registry has been
    // cleared.
    std::unordered_map<int32_t, std::shared_ptr<FloatingCloud::Data>> registry;
    std::vector<std::shared_ptr<FloatingCloud::Animation>> running;
};

// Never destroyed: a cloud still running at exit holds tween cases, whose pools are statics of their own
// that may be gone by then.
CloudState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static auto* state = new CloudState();
    return *state;
}

// State() builds its object on first use, so the hook does not depend on the order in which
// statics are initialised.
const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "FloatingCloud.ResetStatics",
                                                   [] { FloatingCloud::ResetStatics(); });

// A named game sound; none for an empty name, and none with a warning for a name the game does not have.
FloatingCloud::Clip NamedClip(const std::string& name, std::string_view cloud) {
    if (name.empty()) return nullptr;
    const AudioClips* clips = AudioController::AudioClips();
    FloatingCloud::Clip clip = clips != nullptr ? clips->Named(name) : nullptr;
    // A missing clip table ends up here too, with the same warning as an unknown name.
    if (clip == nullptr)
        Engine::Debug::LogWarningf("[FloatingCloud] Cloud {} has no sound \"{}\": it plays without it", cloud,
                                   name);
    return clip;
}

// The cloud takes the currency type's name, so callers spawn it by that name. Without a special
// prefab, an icon template is built from the currency's own icon at 100 by 100.
FloatingCloudSettings CurrencySettings(const Currency& currency) {
    const std::string name(CurrencyTypeName(currency.GetCurrencyType()));
    const Currency::FloatingCloudCase& cloud = currency.FloatingCloud();
    FloatingCloudSettings settings =
        cloud.specialPrefab.empty()
            ? FloatingCloudSettings(name, currency.Icon(), kCurrencyIconSize, kCurrencyIconSize)
            : FloatingCloudSettings(name, cloud.specialPrefab);
    settings.SetAudioClips(NamedClip(cloud.appearAudioClip, name), NamedClip(cloud.collectAudioClip, name))
        .SetRadius(cloud.radius);
    return settings;
}

void AnswerAtOnce(const SimpleCallback& callback) {
    if (callback) callback();
}

}  // namespace

// Authored kinds go first: RegisterCase refuses a name it already has, so an authored kind wins
// over a currency's kind of the same name.
void FloatingCloud::Init() {
    for (const Data& data : floatingCloudCases)
        RegisterCase(data);
    for (const Currency& currency : CurrencyController::Currencies()) {
        if (currency.FloatingCloud().addToCloud) RegisterSettings(CurrencySettings(currency));
    }
}

void FloatingCloud::RegisterCase(const Data& data) {
    CloudState& state = State();
    const int32_t hash = Engine::KeyHash(data.name);
    // Only hashes are compared, and the first registration stays.
    if (state.registry.contains(hash)) {
        Engine::Debug::LogError("Cloud " + data.name + " already registered!");
        return;
    }
    // The pool is set on a private copy, so the caller's Data, such as an entry of the authored
    // list, is left unchanged.
    auto kind = std::make_shared<Data>(data);
    // No container: returned icons go to the scene root.
    kind->pool = std::make_shared<Pool>(kind->prefab, "FloatingCloud_" + kind->name);
    state.registry.emplace(hash, std::move(kind));
}

void FloatingCloud::RegisterSettings(const FloatingCloudSettings& settings) {
    // The pool is left out because RegisterCase makes it.
    RegisterCase({.name = settings.Name(),
                  .prefab = settings.Prefab(),
                  .appearAudioClip = settings.AppearAudioClip(),
                  .collectAudioClip = settings.CollectAudioClip(),
                  .cloudRadius = settings.Radius()});
}

void FloatingCloud::Spawn(std::string_view name, Engine::RectTransform* source, Engine::RectTransform* target,
                          int count, std::string_view text, const SimpleCallback& callback) {
    SpawnByHash(Engine::KeyHash(name), source, target, count, text, callback);
}

void FloatingCloud::SpawnByHash(int32_t hash, Engine::RectTransform* source, Engine::RectTransform* target,
                                int count, std::string_view /*text*/, const SimpleCallback& callback) {
    CloudState& state = State();
    const auto found = state.registry.find(hash);
    if (found == state.registry.end()) {
        Engine::Debug::LogErrorf("Cloud with hash {0} isn't registered!", hash);
        return AnswerAtOnce(callback);
    }
    const std::shared_ptr<Data>& kind = found->second;
    if (count < 1) {
        Engine::Debug::LogErrorf("[FloatingCloud] Cloud {} was asked for {} icons: nothing flies", kind->name,
                                 count);
        return AnswerAtOnce(callback);
    }
    if (source == nullptr || target == nullptr) {
        Engine::Debug::LogErrorf("[FloatingCloud] Cloud {} needs a source and a target rectangle",
                                 kind->name);
        return AnswerAtOnce(callback);
    }
    // Tested before the Animation is built, as its constructor already adds an object to the
    // scene.
    if (!Tween::IsRunning()) {
        Engine::Debug::LogErrorf("[FloatingCloud] Cloud {} cannot fly without the tween runner", kind->name);
        return AnswerAtOnce(callback);
    }
    // Has to be owned by a shared_ptr before Play, which takes weak references to the cloud for
    // its tween callbacks.
    auto animation = std::make_shared<Animation>(kind, source, target, callback);
    if (!animation->Play(count)) {
        Engine::Debug::LogErrorf("[FloatingCloud] Cloud {} got no icons from its pool: nothing flies",
                                 kind->name);
        return AnswerAtOnce(callback);
    }
    // Listed only once icons are flying; after a failed Play the cloud has already removed its
    // fake target and is simply dropped.
    state.running.push_back(std::move(animation));
}

void FloatingCloud::StopAll() {
    // Moved out first: a stop may not spawn or remove, but the list must not change under the loop.
    const std::vector<std::shared_ptr<Animation>> running = std::move(State().running);
    State().running.clear();
    // The local list holds each cloud until its Stop has returned.
    for (const std::shared_ptr<Animation>& animation : running)
        animation->Stop();
}

void FloatingCloud::Unload() {
    // Clouds stop while the pools still exist, because a stop hands icons back through the kind's
    // pool.
    StopAll();
    CloudState& state = State();
    for (auto& [hash, kind] : state.registry) {
        PoolManager::DestroyPool(kind->pool.get());
        // Reset by hand because an animation may still share the kind; ReturnIcon checks for the
        // null this leaves.
        kind->pool.reset();
    }
    state.registry.clear();
}

void FloatingCloud::RemoveAnimation(const Animation* animation) {
    // This may release the last reference to the cloud, so a cloud calling it on itself must hold
    // its own shared_ptr, as Arrive does.
    std::erase_if(State().running, [animation](const auto& running) { return running.get() == animation; });
}

// The pointer holds until Unload or ResetStatics; later registrations do not move the Data, which
// lives behind its own shared_ptr.
const FloatingCloud::Data* FloatingCloud::FindCase(std::string_view name) {
    const auto found = State().registry.find(Engine::KeyHash(name));
    return found != State().registry.end() ? found->second.get() : nullptr;
}

size_t FloatingCloud::RunningCount() {
    return State().running.size();
}

void FloatingCloud::ResetStatics() {
    // The animations go first: they refer to the kinds.
    State().running.clear();
    State().registry.clear();
}

}  // namespace Virelo
