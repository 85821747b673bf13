// A world for drops: a tween runner, the two currencies with coin pickups in their drop pools, a heal
// pickup provided by its own template, a sound service on the null backend, and squad hooks that record
// heals and let a test reset the squad. Characters are bare CharacterBehaviors with a trigger body and a
// money particle.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_test_support.h"
#include "engine/content/content_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/event/event.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_database.h"
#include "framework/pool/pool_manager.h"
#include "framework/save/save_controller.h"
#include "framework/tween/tween.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/drops/drop.h"
#include "gameplay/drops/drop_hooks.h"
#include "gameplay/drops/heal_drop_behaviour.h"
#include "gameplay/drops/item_drop_behaviour.h"

namespace GameplayTest {

// Tests get a fresh world each time: SetUp fills the static services and TearDown empties them
// again. The helpers cover the usual steps of spawning a pickup, making a character and reading
// the result.
class DropTest : public EngineTest::AudioWorldTest {
protected:
    static constexpr const char* kCoin = "Test Coin";
    static constexpr const char* kCash = "Test Cash";
    static constexpr const char* kMedkit = "Test Medkit";
    static constexpr const char* kGem = "Test Gem";

    // The order runs from what is named to what names it. The templates come first because the
    // currency data and the drop settings refer to them by name, and Drop comes last because it
    // builds on both.
    void SetUp() override {
        Engine::TemplateLibrary::Clear();
        // Falls and flights run on tweens, so without this runner no pickup would land or arrive.
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        RegisterPickup<Virelo::ItemDropBehaviour>(kCoin);
        RegisterPickup<Virelo::ItemDropBehaviour>(kCash);
        RegisterPickup<Virelo::HealDropBehaviour>(kMedkit);
        RegisterPickup<Virelo::ItemDropBehaviour>(kGem);
        Virelo::SaveController::Init(0.0f, false);
        Virelo::CurrencyController::Init(Database());
        auto clips = std::make_shared<Virelo::AudioClips>();
        // Long tones keep a pickup's sound playing until a test reads its volume.
        clips->heal = EngineTest::ToneClip(5.0);
        clips->reward = EngineTest::ToneClip(5.0, 660.0);
        Virelo::AudioController::Init(clips, 4);
        // Both hooks capture this fixture, so they must be cleared in TearDown before it is
        // destroyed.
        Virelo::DropHooks::HealAll() = [this](int amount) { heals.push_back(amount); };
        // The subscription is handed back to the caller, which lets a pickup stop listening when
        // it leaves the road.
        Virelo::DropHooks::SubscribeSquadCleared() = [this](Virelo::DropHooks::SquadClearedHandler handler) {
            return squadCleared.Subscribe(std::move(handler));
        };
        Virelo::Drop::Init(Settings());
    }

    // Drop is unloaded first, while the pool manager and the hooks its pickups rely on are still
    // in place. The templates go last, after everything built from them.
    void TearDown() override {
        Virelo::Drop::Unload();
        Virelo::Drop::ResetStatics();
        Virelo::DropHooks::ResetStatics();
        Virelo::CurrencyController::Unload();
        Virelo::AudioController::ResetStatics();
        Virelo::PoolManager::ResetStatics();
        Engine::TemplateLibrary::Clear();
    }

    // Both currencies start at 0, so tests can compare plain totals. The dropPrefab texts must
    // match kCoin and kCash, or the pools would look for templates that were never registered.
    static std::shared_ptr<Virelo::CurrencyDatabase> Database() {
        const nlohmann::json document = nlohmann::json::parse(R"({"currencies": [
            {"currencyType": "Money", "defaultAmount": 0, "icon": "icon_coin",
             "data": {"dropPrefab": "Test Coin", "pickUpSound": "reward"}},
            {"currencyType": "RewardPoints", "defaultAmount": 0, "icon": "icon_cash",
             "data": {"dropPrefab": "Test Cash", "pickUpSound": "reward"}}]})");
        return Virelo::CurrencyDatabase::FromContent(Engine::ContentReader(document, "currencies.json"));
    }

    // A heal pickup of its own; the Default style only: linear curves, half a second, a radius of 2.
    static Virelo::DropableItemSettings Settings() {
        Virelo::DropableItemSettings settings;
        // Only Heal gets a custom entry, so money pickups come from the currencies' own pools
        // unless a test adds to this list.
        settings.customDropItems.push_back({Virelo::DropableItemType::Heal, kMedkit});
        Virelo::DropableItemSettings::DropAnimation animation;
        animation.fallStyle = Virelo::DropFallingStyle::Default;
        // Straight curves make the progress of a fall equal to the share of its time that has
        // passed.
        animation.fallAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        animation.fallYAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        animation.fallTime = kFallTime;
        // The tests' expected numbers rest on these two: a start 1.0 above the point, and a
        // landing 1.8 to 2.4 away from it.
        animation.offsetY = 1.0f;
        animation.radius = 2.0f;
        settings.dropAnimations.push_back(animation);
        return settings;
    }

    // Registers a builder that gives each copy a trigger and the chosen behaviour. Behaviour must
    // be ItemDropBehaviour or derive from it, because it needs triggerRef and Spawn looks the
    // component up by that base type.
    template <typename Behaviour>
    static void RegisterPickup(const char* name) {
        Engine::TemplateLibrary::Register(name, [](Engine::GameObject* root) {
            auto* trigger = root->AddComponent<Engine::SphereCollider>(0.3f);
            trigger->SetIsTrigger(true);
            root->AddComponent<Behaviour>()->triggerRef = trigger;
        });
    }

    static Virelo::DropData Money(int amount, Virelo::CurrencyType type = Virelo::CurrencyType::Money) {
        return {Virelo::DropableItemType::Money, type, amount};
    }
    // The currency only fills the field: a heal pays no money, whatever is named here.
    static Virelo::DropData Heal(int amount) {
        return {Virelo::DropableItemType::Heal, Virelo::CurrencyType::Money, amount};
    }

    // The default delay of -1 opens the trigger on landing. A refused spawn passes through as
    // null, so tests that expect a refusal can check for it.
    Virelo::ItemDropBehaviour* Spawn(const Virelo::DropData& data, float collectDelay = -1.0f,
                                     const glm::vec3& at = glm::vec3(0.0f)) {
        Engine::GameObject* object =
            Virelo::Drop::Spawn(data, at, glm::vec3(0.0f), Virelo::DropFallingStyle::Default, collectDelay);
        return object != nullptr ? object->GetComponent<Virelo::ItemDropBehaviour>() : nullptr;
    }

    // The default place is 5 units from the origin. A pickup spawned there lands at most 2.4 away,
    // and the two radii add 0.8, so a default character never touches it by accident.
    Virelo::CharacterBehavior* Character(const glm::vec3& at = glm::vec3(0.0f, 0.0f, 5.0f)) {
        Engine::GameObject* object = Engine::GameObject::Create("Hero");
        object->transform()->SetPosition(at);
        auto* character = object->AddComponent<Virelo::CharacterBehavior>();
        auto* body = object->AddComponent<Engine::SphereCollider>(0.5f);
        // The collider has to be assigned by hand because this bare character is not built from a
        // template that would do it.
        character->characterCollider = body;
        Engine::GameObject* particle = Engine::GameObject::Create("Money Particle", object->transform());
        auto* money = particle->AddComponent<Engine::ParticleSystem>();
        money->Stop();  // it played on being made; only a pickup should start it again
        character->moneyPickupParticle = money;
        return character;
    }

    static bool TriggerOn(const Virelo::ItemDropBehaviour& drop) { return drop.triggerRef->enabled(); }
    // A pickup that goes back to its pool is switched off, so the active flag tells whether it is
    // still in play.
    static bool OnRoad(const Virelo::ItemDropBehaviour& drop) { return drop.gameObject()->activeSelf(); }

    // The volume of every sound playing now.
    std::vector<float> Volumes() {
        std::vector<float> volumes;
        for (const Engine::VoiceHandle voice : backend().Voices()) {
            // Voices that are not playing are passed over, so the size of the result is the number
            // of sounds heard at this moment.
            if (backend().State(voice) == Engine::VoiceState::Playing)
                volumes.push_back(backend().SettingsOf(voice)->volume);
        }
        return volumes;
    }

    // The settings and the tests share this value, so the waits follow if it changes.
    static constexpr float kFallTime = 0.5f;
    // The amounts passed to the heal hook, in the order of the calls.
    std::vector<int> heals;
    // Raising this plays the part of a squad reset, and every pickup still subscribed then leaves
    // the road.
    Engine::Event<> squadCleared;
};

}  // namespace GameplayTest
