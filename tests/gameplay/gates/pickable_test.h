// A world for gates and boosters: the squad of the squad tests (three slots, real characters from the
// level object pools, soldiers and rifles), a particles controller with the "Gate Hit" effect, the reward
// points currency, the two custom easings, and a sound backend that notes every clip it is asked to play.
// Road object templates are built here from the real components, with a trigger on the obstacle layer,
// a visuals child that shrinks and, when asked, a pickup particle that lasts a given time.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_test_support.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/content/content_reader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_database.h"
#include "framework/easing/custom_easing_function.h"
#include "framework/easing/ease.h"
#include "framework/particles/particles_controller.h"
#include "framework/pool/pool_manager.h"
#include "framework/save/save_controller.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/characters/character_test.h"
#include "gameplay/flow/flow_fakes.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/level_control/level_controller.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/squad/player_behavior.h"
#include "gameplay/squad/target_detector.h"

namespace GameplayTest {

// The null backend, noting which clip each play asked for.
class NotingBackend final : public Engine::IAudioBackend {
public:
    std::vector<const Engine::AudioClip*> played;

    std::string_view Name() const override { return "noting"; }
    Engine::VoiceHandle CreateVoice() override { return inner_.CreateVoice(); }
    void DestroyVoice(Engine::VoiceHandle voice) override { inner_.DestroyVoice(voice); }
    void Play(Engine::VoiceHandle voice, std::shared_ptr<const Engine::AudioClip> clip,
              const Engine::VoiceSettings& settings) override {
        played.push_back(clip.get());
        inner_.Play(voice, std::move(clip), settings);
    }
    void Stop(Engine::VoiceHandle voice) override { inner_.Stop(voice); }
    void Pause(Engine::VoiceHandle voice) override { inner_.Pause(voice); }
    void Resume(Engine::VoiceHandle voice) override { inner_.Resume(voice); }
    void Update(Engine::VoiceHandle voice, const Engine::VoiceSettings& settings) override {
        inner_.Update(voice, settings);
    }
    Engine::VoiceState State(Engine::VoiceHandle voice) const override { return inner_.State(voice); }
    double PlaybackTime(Engine::VoiceHandle voice) const override { return inner_.PlaybackTime(voice); }
    void SetListener(const Engine::ListenerPose& pose) override { inner_.SetListener(pose); }
    void SetMasterVolume(float volume) override { inner_.SetMasterVolume(volume); }

private:
    Engine::NullAudioBackend inner_;
};

class PickableTest : public CharacterTest {
protected:
    static constexpr int kObstacleLayer = 9;
    static constexpr int kSlots = 3;

    PickableTest() {
        auto backend = std::make_unique<NotingBackend>();
        sounds_ = backend.get();
        Engine::AudioBackend::Install(std::move(backend));
    }
    ~PickableTest() override { Engine::AudioBackend::Shutdown(); }

    void SetUp() override {
        CharacterTest::SetUp();
        Virelo::GamePages::Install(std::make_shared<FakePages>(journal_));
        Virelo::LevelController::SetStage(1);
        Virelo::SaveController::Init(0.0f, false);
        Virelo::CurrencyController::Init(Currencies());
        clips_ = std::make_shared<Virelo::AudioClips>();
        clips_->buff = EngineTest::ToneClip(1.0, 500.0);
        clips_->debuff = EngineTest::ToneClip(1.0, 300.0);
        clips_->objectHit = EngineTest::ToneClip(1.0, 800.0);
        Virelo::AudioController::Init(clips_, 4);
        Virelo::Ease::RegisterCustomEasings(
            {Virelo::CustomEasingFunction("BackInMiddle", Engine::AnimationCurve::Linear(0, 0, 1, 1)),
             Virelo::CustomEasingFunction("Reversable Bounce", Engine::AnimationCurve::Linear(0, 0, 1, 1))});
        Engine::TemplateLibrary::Register("Test Spark", [](Engine::GameObject* root) {
            auto* system = root->AddComponent<Engine::ParticleSystem>();
            system->playOnAwake = false;
            system->duration = 0.1f;
            system->startLifetime = 0.1f;
        });
        particles_ = Engine::GameObject::Create("Particles")->AddComponent<Virelo::ParticlesController>();
        particles_->particles.push_back(std::make_shared<Virelo::Particle>("Gate Hit", "Test Spark"));
        particles_->Init();
        BuildSquad();
    }
    void TearDown() override {
        skins_.ReleaseAll();
        Virelo::MovementManager::ResetStatics();
        Virelo::CurrencyController::Unload();
        Virelo::AudioController::ResetStatics();
        Virelo::PoolManager::ResetStatics();
        CharacterTest::TearDown();
    }

    static std::shared_ptr<Virelo::CurrencyDatabase> Currencies() {
        const nlohmann::json document = nlohmann::json::parse(R"({"currencies": [
            {"currencyType": "Money", "defaultAmount": 0, "icon": "icon_coin"},
            {"currencyType": "RewardPoints", "defaultAmount": 0, "icon": "icon_cash"}]})");
        return Virelo::CurrencyDatabase::FromContent(Engine::ContentReader(document, "currencies.json"));
    }

    // Soldiers (the default humanoid) and two pooled guns, rifle the default; the road kinds' templates
    // are registered by the tests that use them.
    void BuildSquad() {
        auto database = std::make_shared<Virelo::LevelsDatabase>();
        Virelo::CharacterData soldier;
        soldier.id = "soldier";
        soldier.prefab = "Humanoid";
        soldier.isDefault = true;
        soldier.displayName = "Soldier";
        soldier.previewSprite = "soldier_icon";
        database->charactersData = {soldier};
        Virelo::GunData rifle = Gun("rifle");
        rifle.prefab = "Rifle";
        rifle.isDefault = true;
        rifle.displayName = "Rifle";
        Virelo::GunData smg = Gun("smg", 2.0f, 3.0f);
        smg.prefab = "Rifle";
        smg.displayName = "Smg";
        smg.previewSprite = "smg_icon";
        database->gunsData = {rifle, smg};
        skins_.Init(database);

        Engine::GameObject* object = Engine::GameObject::Create("Squad");
        Engine::GameObject* detectorObject = Engine::GameObject::Create("Detector", object);
        detectorObject->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        squad_ = object->AddComponent<Virelo::PlayerBehavior>();
        squad_->targetDetector = detectorObject->AddComponent<Virelo::TargetDetector>();
        squad_->levelObjects = &skins_;
        for (int i = 0; i < kSlots; ++i) {
            Engine::GameObject* slot = Engine::GameObject::Create("Slot", object);
            slot->transform()->SetLocalPosition({static_cast<float>(i) - 1.0f, 0.0f, -static_cast<float>(i)});
            squad_->characterPositions.emplace_back(slot, slot->transform());
        }
        squad_->InstallDropHooks();
        squad_->Init();
        squad_->StartSquad(Virelo::CharacterType::Humanoid);
    }

    // The parts every road pickable has: the trigger on the obstacle layer, the visuals that shrink, and a
    // pickup particle lasting `particleLife` seconds when that is above 0.
    struct Parts {
        Engine::Collider* trigger = nullptr;
        Engine::Transform* visuals = nullptr;
        Engine::ParticleSystem* particle = nullptr;
    };
    static Parts AddParts(Engine::GameObject* root, float particleLife) {
        root->SetLayer(kObstacleLayer);
        Parts parts;
        auto* box = root->AddComponent<Engine::BoxCollider>(glm::vec3(2.0f, 2.0f, 0.4f));
        box->SetIsTrigger(true);
        parts.trigger = box;
        parts.visuals = Engine::GameObject::Create("Visuals", root)->transform();
        if (particleLife > 0.0f) {
            auto* system =
                Engine::GameObject::Create("Pickup particle", root)->AddComponent<Engine::ParticleSystem>();
            system->playOnAwake = false;
            system->looping = false;
            system->duration = particleLife;
            system->startLifetime = particleLife;
            system->Stop();
            parts.particle = system;
        }
        return parts;
    }

    // A placed element record of a gate or booster kind: its type, operation and value, and for the give
    // kinds the id and amount given.
    template <typename Record, typename Type>
    static Record Placed(Type type, Virelo::OperationType operation, float value, const glm::vec3& at,
                         std::string explicitId = "", int amount = 0) {
        Record record;
        record.id = "placed";
        record.position = at;
        if constexpr (requires { record.gateType; }) {
            record.gateType = type;
        } else {
            record.boosterType = type;
        }
        record.operationType = operation;
        record.numericalValue = value;
        record.explicitId = std::move(explicitId);
        record.charactersAmount = amount;
        return record;
    }

    static Engine::Text* AddText(Engine::GameObject* root, const char* name) {
        return Engine::GameObject::Create(name, root)->AddComponent<Engine::Text>();
    }

    // A template made once for this test under its own name.
    template <typename Build>
    static void Template(const std::string& name, Build build) {
        if (!Engine::TemplateLibrary::Has(name)) Engine::TemplateLibrary::Register(name, build);
    }
    template <typename T>
    static T* Make(const std::string& templateName) {
        return Engine::TemplateLibrary::Instantiate(templateName)->GetComponent<T>();
    }

    // Where the lead character stands: a road object placed there is touched at the next trigger pass.
    glm::vec3 AtLead() const { return squad_->LeadCharacter()->transform()->position(); }
    static glm::vec3 Far() { return {0.0f, 0.0f, 60.0f}; }

    // The sounds asked for since the last call.
    std::vector<const Engine::AudioClip*> TakeSounds() {
        std::vector<const Engine::AudioClip*> sounds = sounds_->played;
        sounds_->played.clear();
        return sounds;
    }
    const Engine::AudioClip* Buff() const { return clips_->buff.get(); }
    const Engine::AudioClip* Debuff() const { return clips_->debuff.get(); }
    const Engine::AudioClip* ObjectHit() const { return clips_->objectHit.get(); }

    static bool Registered(const Virelo::OppositeMover* mover) {
        const auto& movers = Virelo::MovementManager::Movers();
        return std::find(movers.begin(), movers.end(), mover) != movers.end();
    }
    std::vector<std::string> Errors() { return log().Lines(Engine::LogLevel::Error); }

    Journal journal_;
    Virelo::SkinsManager skins_;
    Virelo::PlayerBehavior* squad_ = nullptr;
    Virelo::ParticlesController* particles_ = nullptr;
    std::shared_ptr<Virelo::AudioClips> clips_;
    NotingBackend* sounds_ = nullptr;
};

}  // namespace GameplayTest
