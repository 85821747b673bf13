/*
 * Keeps the providers and falling animations in one static state and spawns pickups from them.
 * Init must run before Spawn, as both lookups fail on an empty state. Spawn finds the provider and
 * the animation, takes an object, places it and then hands it its data and its fall.
 */
#include "gameplay/drops/drop.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/startup_stages.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "framework/extensions/core_extensions.h"
#include "gameplay/drops/currency_drop_item.h"
#include "gameplay/drops/custom_drop_item.h"
#include "gameplay/drops/i_dropable_item.h"

namespace Virelo {

namespace {
struct State {
    std::vector<std::unique_ptr<IDropItem>> providers;
    std::vector<DropableItemSettings::DropAnimation> animations;
};

// A function-local static is built on first use, so it is ready whichever static initialiser runs
// first.
State& Statics() {
    static State state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "Drop.ResetStatics",
                                                   [] { Drop::ResetStatics(); });
}  // namespace

void Drop::Init(const DropableItemSettings& settings) {
    // Pools of an earlier Init are released before the new providers create theirs. The currency
    // provider comes last, so a custom item of type Money would be found before it.
    Unload();
    Statics().animations = settings.dropAnimations;
    for (const DropableItemSettings::CustomDropItem& item : settings.customDropItems) {
        Register(std::make_unique<CustomDropItem>(item));
    }
    Register(std::make_unique<CurrencyDropItem>());
}

// Only the providers go; the animations stay until the next Init or ResetStatics.
void Drop::Unload() {
    for (const std::unique_ptr<IDropItem>& provider : Statics().providers)
        provider->Release();
    Statics().providers.clear();
}

void Drop::Register(std::unique_ptr<IDropItem> provider) {
    if (provider == nullptr) return;
    Statics().providers.push_back(std::move(provider));
    // The argument has been moved from by now, so the provider is reached through the list.
    Statics().providers.back()->Init();
}

IDropItem* Drop::GetProvider(DropableItemType type) {
    for (const std::unique_ptr<IDropItem>& provider : Statics().providers) {
        if (provider->DropType() == type) return provider.get();
    }
    Engine::Debug::LogError("Drop item of type " + std::string(EnumName(type)) + " wasn't found.");
    return nullptr;
}

const DropableItemSettings::DropAnimation* Drop::GetAnimation(DropFallingStyle style) {
    for (const DropableItemSettings::DropAnimation& animation : Statics().animations) {
        if (animation.fallStyle == style) return &animation;
    }
    Engine::Debug::LogError("Drop falling style of type " + std::string(EnumName(style)) + " wasn't found.");
    return nullptr;
}

Engine::GameObject* Drop::Spawn(const DropData& data, const glm::vec3& position, const glm::vec3& eulerAngles,
                                DropFallingStyle style, float collectDelay, bool flag) {
    IDropItem* provider = GetProvider(data.dropType);
    if (provider == nullptr) return nullptr;
    // Looked up before an object is requested, so a missing style takes nothing from the pool.
    const DropableItemSettings::DropAnimation* animation = GetAnimation(style);
    if (animation == nullptr) return nullptr;
    Engine::GameObject* object = provider->GetObject(data);
    if (object == nullptr) return nullptr;
    auto* item = object->GetComponent<IDropableItem>();
    if (item == nullptr) {
        Engine::Debug::LogError("Drop object " + object->name() + " has no pickup behaviour.");
        object->SetActive(false);
        return nullptr;
    }

    // Only x and z of the jitter are used, each shifting the start by at most 0.05; the height
    // comes from offsetY alone.
    const glm::vec3 jitter = Engine::PlatformServices::Random().InsideUnitSphere();
    Engine::Transform* t = object->transform();
    t->SetPosition(position +
                   glm::vec3(kStartJitter * jitter.x, animation->offsetY, kStartJitter * jitter.z));
    // A pooled object may still carry the scale and rotation of its last use, so both are set
    // before it is shown.
    t->SetLocalScale(glm::vec3(1.0f));
    t->SetEulerAngles(eulerAngles);
    object->SetActive(true);

    // For a radius of 1.5 the limits passed are 1.35 and 1.8, measured around the drop position
    // and not the jittered start.
    glm::vec3 landing = CoreExtensions::RandomPointAround(position, animation->radius * kLandingMinFactor,
                                                          animation->radius * kLandingMaxFactor);
    landing.y += kLandingLift;
    item->Init(data, collectDelay, flag);
    item->Fall(landing, animation->fallAnimationCurve, animation->fallYAnimationCurve, animation->fallTime);
    return object;
}

const std::vector<std::unique_ptr<IDropItem>>& Drop::Providers() {
    return Statics().providers;
}

void Drop::ResetStatics() {
    // Unlike Unload, this clears the animations too and destroys the providers without calling
    // Release on them.
    Statics() = State{};
}

}  // namespace Virelo
