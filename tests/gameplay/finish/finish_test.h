// A run on a stand-in level with the real finish lines: the flow's kept "Finish" object carries a
// first-stage finish on the finish layer, and a bonus stage behind it has three stripes with two colours,
// an obstacle of its own, a chest and the second finish. Characters are bare runners with a trigger body
// that a test walks across a line. The squad's stage is recorded; the reward clip plays on the null
// audio backend.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_test_support.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/tween/tween.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/finish/bonus_stage_behavior.h"
#include "gameplay/finish/bonus_stage_save.h"
#include "gameplay/finish/chest_behavior.h"
#include "gameplay/finish/first_stage_finish_behavior.h"
#include "gameplay/finish/second_stage_finish_behavior.h"
#include "gameplay/flow/flow_test.h"
#include "gameplay/levels/abstract_level_data.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "gameplay/road/i_clearable.h"
#include "gameplay/road/squad_hooks.h"
#include "gameplay/run_guard/currency_hooks_installer.h"

namespace GameplayTest {

// Makes MarkRemoved callable from a test, so that a character can be taken out of the squad
// without a squad being present.
class Runner : public Virelo::CharacterBehavior {
    ENGINE_COMPONENT(Runner, "Test.FinishRunner")
public:
    using CharacterBehavior::MarkRemoved;
};

class BonusObstacle : public Virelo::ObstacleBehavior {
    ENGINE_COMPONENT(BonusObstacle, "Test.BonusObstacle")
public:
    int clears = 0;
    // Counts the call and does not pass it on to the base class, so the obstacle is not otherwise
    // cleared.
    void Clear() override { ++clears; }
};

// Adds the finish lines to the flow scene. SetUp leaves a first finish at z 10 and a stage
// initialised on it, whose second line is 20 further at z 30. No run is started; a test that needs
// one calls StartLevel itself.
class FinishTest : public FlowTest {
protected:
    static constexpr float kFirstZ = 10.0f;
    static constexpr float kSecondLocalZ = 20.0f;

    FinishTest() {
        auto backend = std::make_unique<Engine::NullAudioBackend>();
        // The raw pointer has to be taken before the move, as ownership passes to Install. It is
        // valid until Shutdown runs in the destructor.
        audio_ = backend.get();
        Engine::AudioBackend::Install(std::move(backend));
    }
    ~FinishTest() override { Engine::AudioBackend::Shutdown(); }

    void SetUp() override {
        // The flow scene comes first because it creates finish_, which the finish and the stage
        // below are built on.
        FlowTest::SetUp();
        Virelo::CurrencyHooksInstaller::Install();
        Engine::GameObject::Create("Tweens")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        auto clips = std::make_shared<Virelo::AudioClips>();
        // This is the one clip set here, so a playing voice counted by RewardsPlaying is the
        // chest's reward.
        clips->reward = EngineTest::ToneClip(5.0, 660.0);
        Virelo::AudioController::Init(clips, 4);
        // The hook holds a pointer to this fixture; TearDown resets the hooks so that it is not
        // called after the fixture is gone.
        Virelo::SquadHooks::SetStage() = [this](int stage) { stages.push_back(stage); };
        Virelo::SquadHooks::RemoveCharacter() = [](Virelo::CharacterBehavior&) {};
        first = MakeFirstFinish(finish_);
        // The finish must be in position before MakeStage, because the stage takes its own place
        // from it.
        first->Init(FinishAt(kFirstZ));
        stage = MakeStage();
        log().Clear();  // the currencies have no drop templates here
    }

    void TearDown() override {
        Virelo::AudioController::ResetStatics();
        Virelo::SquadHooks::ResetStatics();
        Virelo::MovementManager::ResetStatics();
    }

    static Virelo::FinishLevelData FinishAt(float z) {
        Virelo::FinishLevelData record;
        record.id = "finish";
        record.position = {0.0f, 0.0f, z};
        return record;
    }

    static Engine::ParticleSystem* Particle(Engine::GameObject* parent) {
        auto* system = Engine::GameObject::Create("Particle", parent)->AddComponent<Engine::ParticleSystem>();
        system->playOnAwake = false;
        // With no continuous rate, a system emits its burst of five and nothing else, so isPlaying
        // reflects a deliberate start.
        system->rateOverTime = 0.0f;
        system->burstCount = 5;
        system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on waking
        return system;
    }

    // A line across the road on the finish layer, as the level's finish template makes one.
    static Engine::BoxCollider* Line(Engine::GameObject* object) {
        object->SetLayer(Virelo::CharacterBehavior::kFinishLayer);
        // The box is 6 wide, 2 high and 1 deep, centred 1 above the object. It reaches from x -3
        // to 3 and from the ground to height 2, so runners at x -1, 0 and 1 and height 0.5 all
        // pass through it.
        auto* trigger = object->AddComponent<Engine::BoxCollider>(glm::vec3{6.0f, 2.0f, 1.0f},
                                                                  glm::vec3{0.0f, 1.0f, 0.0f});
        trigger->SetIsTrigger(true);
        return trigger;
    }

    static Virelo::FirstStageFinishBehavior* MakeFirstFinish(Engine::GameObject* object) {
        Line(object);
        auto* line = object->AddComponent<Virelo::FirstStageFinishBehavior>();
        line->particles.emplace_back(Particle(object));
        return line;
    }

    // Builds a stage the way a template would, with its references wired before its components
    // wake, and initialises it on finish_. The members obstacle, chest and second follow the
    // newest stage; the caller has to store the returned behaviour in stage if it should replace
    // the old one.
    Virelo::BonusStageBehavior* MakeStage(std::vector<Engine::Color> colours = {kRed, kBlue}) {
        // Components created inside the batch wake when it ends, so the stage, the chest and the
        // line find their fields already filled in.
        tw().world().BeginCreationBatch();
        Engine::GameObject* root = Engine::GameObject::Create("Bonus Stage");
        auto* behavior = root->AddComponent<Virelo::BonusStageBehavior>();
        behavior->stripesColors = std::move(colours);
        for (int i = 0; i < 3; ++i) {
            auto* stripe = Engine::GameObject::Create("Stripe", root)->AddComponent<Engine::ShapeRenderer>();
            behavior->stripes.emplace_back(stripe);
        }
        Engine::GameObject* obstacles = Engine::GameObject::Create("Obstacles", root);
        obstacle = Engine::GameObject::Create("Obstacle", obstacles)->AddComponent<BonusObstacle>();

        Engine::GameObject* chestObject = Engine::GameObject::Create("Chest", root);
        chest = chestObject->AddComponent<Virelo::ChestBehavior>();
        chest->animator = chestObject->AddComponent<Engine::Animator>();
        chest->moneyParticle = Particle(chestObject);
        behavior->chest = chest;

        Engine::GameObject* lineObject = Engine::GameObject::Create("Second Finish", root);
        // The offset is local to the root. Once Init moves the root to z 10, this line is at world
        // z 30.
        lineObject->transform()->SetLocalPosition({0.0f, 0.0f, kSecondLocalZ});
        second = lineObject->AddComponent<Virelo::SecondStageFinishBehavior>();
        second->finishCollider = Line(lineObject);
        second->particles.emplace_back(Particle(lineObject));
        behavior->finish = second;
        tw().world().EndCreationBatch();
        // Init comes after the batch, when the parts it works on are awake.
        behavior->Init(Virelo::BonusStageData(), finish_);
        return behavior;
    }

    // A runner well before the road's lines; Cross walks it onto one, seen in the next fixed step.
    Runner* MakeRunner(float x = 0.0f) {
        Engine::GameObject* object = Engine::GameObject::Create("Runner");
        // At z -20 the runner is clear of the lines at 10 and 30, and of one a test puts at -5.
        object->transform()->SetPosition({x, 0.5f, -20.0f});
        auto* runner = object->AddComponent<Runner>();
        auto* body = object->AddComponent<Engine::SphereCollider>(0.4f);
        body->SetIsTrigger(true);
        runner->characterCollider = body;
        return runner;
    }
    static void PlaceOn(Runner* runner, float z) {
        // Only z is changed, so runners made at x -1 and 1 stay side by side on the same line.
        glm::vec3 at = runner->transform()->position();
        at.z = z;
        runner->transform()->SetPosition(at);
    }
    void Cross(Runner* runner, float z) {
        PlaceOn(runner, z);
        Step(3);
    }
    // Read from the transform each time, so it follows second to a rebuilt stage.
    float SecondZ() const { return second->transform()->position().z; }

    static bool Playing(const Virelo::ParticleList& particles) {
        // The first system speaks for the whole list, and an empty list counts as not playing.
        return !particles.empty() && particles.front()->isPlaying();
    }
    int RewardsPlaying() const {
        int playing = 0;
        for (const Engine::VoiceHandle voice : audio_->Voices())
            playing += audio_->State(voice) == Engine::VoiceState::Playing ? 1 : 0;
        return playing;
    }
    static int BonusStageId() {
        // This is the counter in memory. What reached the disk has to be read from the save file
        // instead.
        return Virelo::SaveController::GetSaveObject<Virelo::BonusStageSave>(Virelo::BonusStageSave::kSaveKey)
            ->bonusStageId;
    }

    static constexpr Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

    std::vector<int> stages;
    Virelo::FirstStageFinishBehavior* first = nullptr;
    Virelo::BonusStageBehavior* stage = nullptr;
    Virelo::SecondStageFinishBehavior* second = nullptr;
    Virelo::ChestBehavior* chest = nullptr;
    BonusObstacle* obstacle = nullptr;

private:
    // Not owned: the installed backend belongs to AudioBackend.
    Engine::NullAudioBackend* audio_ = nullptr;
};

}  // namespace GameplayTest
