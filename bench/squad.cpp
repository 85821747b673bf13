// The squad under fire: 30 characters (one bullet a volley, speed 15, range 6) firing 10 times a second
// at 100 targets of health 100000 standing inside the detector box, the road idle. Each iteration is one
// 1/60 s world frame (fixed step, trigger pass, routines, tweens, sounds and muzzle particles included),
// measured once the bullet pool and the sound pool have filled; reported with heap allocations per frame.
// The targets are either test targets that only count hits or the road's real obstacles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "allocation_counter.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/platform_services.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_controller.h"
#include "framework/easing/custom_easing_function.h"
#include "framework/easing/ease.h"
#include "framework/pool/pool_manager.h"
#include "framework/save/save_controller.h"
#include "framework/tween/tween.h"
#include "gameplay/building/skins_manager.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/characters/humanoid_character_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/guns/bullet_behavior.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/levels/levels_database.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "gameplay/road/i_targetable.h"
#include "gameplay/road/squad_hooks.h"
#include "gameplay/squad/player_behavior.h"
#include "gameplay/squad/target_detector.h"

namespace {

// Builds a small game world in code and times its frames while a squad shoots. RegisterTemplates
// and Database describe the bullet, gun and soldier, which refer to one another by name; Scene
// installs the global services, places squad and targets, and resets that shared state when it
// ends. BM_SquadFiringAtTargets warms a Scene up, checks that the squad fires, then has the frames
// stepped and timed. The hit and launch counters are static and outlive a Scene, so the benchmark
// reads them as differences around the timed frames.
constexpr int kCharacters = 30;
constexpr int kTargets = 100;
constexpr float kFireRate = 10.0f;
constexpr float kRange = 6.0f;
// 180 frames are 3 seconds. A bullet at speed 15 covers its range of 6 in 0.4 s, or 24 frames, in
// which a gun firing 10 times a second launches 4. So 30 guns keep at most about 120 bullets in
// flight, a level reached long before the warm-up ends.
constexpr int kWarmUpFrames = 180;

// A hit costs a count and a subtraction here, so the run with these targets shows the cost of the
// shooting side. Nothing happens when health reaches zero: the target stays and goes on counting.
class BenchTarget : public Engine::Component, public Virelo::ITargetable {
    ENGINE_COMPONENT(BenchTarget, "Bench.Target")
public:
    // Shared by the targets of a run and not reset between runs, so only a difference of two
    // readings means anything.
    static inline long long hits = 0;
    float health = 100000.0f;
    void TakeHit(float damage, const glm::vec3& /*point*/, float multiplier) override {
        ++hits;
        health -= damage * multiplier;
    }
};

// On every bullet: counts launches (a pooled bullet is enabled once per shot).
class LaunchCount : public Engine::Component {
    ENGINE_COMPONENT(LaunchCount, "Bench.LaunchCount")
public:
    static inline long long launches = 0;
    void OnEnable() override { ++launches; }
};

// Non-owning pointers to components that live in the Scene's world. AddObstacle fills the list and
// the Scene's destructor empties it before the world goes. It stays empty in a run with
// BenchTarget.
std::vector<Virelo::ObstacleBehavior*> obstacles;

// The damage the obstacles took, in hits of the squad's damage of 1.
long long ObstacleHits() {
    // Derived from the health lost since Init: an obstacle at 99997 of 100000 adds 3. This equals
    // the number of hits only while one hit takes exactly 1, so a change of the squad's damage
    // needs a division here.
    long long hits = 0;
    for (const Virelo::ObstacleBehavior* obstacle : obstacles)
        hits += static_cast<long long>(Virelo::ObstacleLevelData::kMaxHealth - obstacle->CurrentHealth());
    return hits;
}

// The names are the only link between the templates and their users: the gun finds its bullet by
// "Bench Bullet", and Database names the gun and the soldier. Rename them together.
void RegisterTemplates() {
    Engine::TemplateLibrary::Register("Bench Bullet", [](Engine::GameObject* root) {
        root->AddComponent<Engine::SphereCollider>(0.1f)->SetIsTrigger(true);
        root->AddComponent<Virelo::BulletBehavior>();
        root->AddComponent<LaunchCount>();
    });
    Engine::TemplateLibrary::Register("Bench Gun", [](Engine::GameObject* root) {
        auto* gun = root->AddComponent<Virelo::GunBehavior>();
        gun->bulletPrefab = "Bench Bullet";
        Engine::GameObject* point = Engine::GameObject::Create("Shoot point", root);
        point->transform()->SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.5f));
        gun->shootPointTransform = Engine::Ref<Engine::Transform>(point, point->transform());
        auto* muzzle = Engine::GameObject::Create("Muzzle", root)->AddComponent<Engine::ParticleSystem>();
        // With no play on awake and no steady rate, particles come from bursts of 3 alone. They
        // live 0.1 s, the time between two shots, so room for 6 holds a fading burst and the next
        // one.
        muzzle->playOnAwake = false;
        muzzle->burstCount = 3;
        muzzle->rateOverTime = 0.0f;
        muzzle->startLifetime = 0.1f;
        muzzle->duration = 0.1f;
        muzzle->maxParticles = 6;
        gun->muzzleParticle = muzzle;
    });
    Engine::TemplateLibrary::Register("Bench Soldier", [](Engine::GameObject* root) {
        auto* health = root->AddComponent<Virelo::HealthBehavior>();
        auto* body = root->AddComponent<Engine::BoxCollider>();
        body->SetIsTrigger(true);
        auto* character = root->AddComponent<Virelo::HumanoidCharacterBehavior>();
        // The template has no scene file to wire references, so the character is handed its health
        // and collider by hand.
        character->healthBehavior = health;
        character->characterCollider = body;
    });
}

// One soldier and one gun, both marked default, so that CreateDefaultCharacter and the squad's
// start have an entry to pick.
std::shared_ptr<Virelo::LevelsDatabase> Database() {
    auto database = std::make_shared<Virelo::LevelsDatabase>();
    Virelo::CharacterData soldier;
    soldier.id = "soldier";
    soldier.prefab = "Bench Soldier";
    soldier.isDefault = true;
    database->charactersData.push_back(soldier);
    Virelo::GunData gun;
    gun.id = "gun";
    gun.prefab = "Bench Gun";
    gun.isDefault = true;
    gun.bulletSpeed = 15.0f;
    gun.bulletsCount = 1;
    database->gunsData.push_back(gun);
    return database;
}

// A tenth of a second of mono sine: 4410 samples at 44100 Hz. A step of 0.06 radians per sample
// gives about 421 Hz.
std::shared_ptr<Engine::AudioClip> Tone() {
    std::vector<float> samples(4410);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
    return Engine::AudioClip::FromFloat("shot", 1, 44100, std::move(samples)).clip;
}

// A road obstacle as the level builds it: a trigger box, a model to punch and flash, a health text.
void AddObstacle(Engine::GameObject* target) {
    // The target must already have its position and its BoxCollider, since both are read from it
    // below; Scene sets them before calling.
    Engine::GameObject* visuals = Engine::GameObject::Create("Visuals", target);
    auto* renderer = visuals->AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::Box, glm::vec3(0.5f));
    renderer->SetSharedMaterial(Engine::Material::Create("Obstacle", Engine::Color::White));
    Engine::GameObject* text =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Health", target->transform());
    auto* obstacle = target->AddComponent<Virelo::ObstacleBehavior>();
    obstacle->obstacleCollider = Engine::Ref<Engine::Collider>(target->GetComponent<Engine::BoxCollider>());
    obstacle->visuals = Engine::Ref<Engine::Transform>(visuals, visuals->transform());
    obstacle->meshRenderer = Engine::Ref<Engine::Renderer>(renderer);
    obstacle->healthText = Engine::Ref<Engine::Text>(text->AddComponent<Engine::Text>());
    Virelo::ObstacleLevelData data;
    data.position = target->transform()->position();
    data.SetHealth(Virelo::ObstacleLevelData::kMaxHealth);
    // Comes after the references are set, so that Init finds collider, visuals, renderer and text
    // in place.
    obstacle->Init(data);
    obstacles.push_back(obstacle);
}

// Holds one run's world and the global state around it. The members are destroyed in reverse
// order, so the world outlives skins, and both are still alive while the destructor's body runs.
struct Scene {
    explicit Scene(bool realObstacles) : world(std::make_unique<Engine::ManualClock>(1.0 / 60.0)) {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::PlatformServices::InstallFakes();
        Engine::AudioBackend::Install(std::make_unique<Engine::NullAudioBackend>());
        Virelo::SaveController::Init(0.0f, false);
        auto clips = std::make_shared<Virelo::AudioClips>();
        clips->shot = Tone();
        clips->objectHit = Tone();
        Virelo::AudioController::Init(clips, 16);
        // Templates are global, so leftovers are dropped before this run's names are registered.
        Engine::TemplateLibrary::Clear();
        RegisterTemplates();
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        // The obstacles look their punch and flash curve up by name; its shape plays no part in the timing.
        Virelo::Ease::RegisterCustomEasings(
            {{"Reversable Bounce", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f)}});
        Virelo::GameController::SetIsGameActive(true);
        skins.Init(Database());

        Engine::GameObject* object = Engine::GameObject::Create("Squad");
        Engine::GameObject* detectorObject = Engine::GameObject::Create("Detector", object);
        // Taking the sizes as full extents, a depth of 12 centred 6 ahead spans z 0 to 12 and a
        // width of 8 spans x -4 to 4, which holds the whole target grid.
        detectorObject->transform()->SetLocalPosition(glm::vec3(0.0f, 0.5f, 6.0f));
        detectorObject->AddComponent<Engine::BoxCollider>(glm::vec3(8.0f, 2.0f, 12.0f))->SetIsTrigger(true);
        auto* detector = detectorObject->AddComponent<Virelo::TargetDetector>();
        squad = object->AddComponent<Virelo::PlayerBehavior>();
        squad->targetDetector = detector;
        // The squad keeps the address of a member, so a Scene has to stay where it was built.
        squad->levelObjects = &skins;
        squad->playerStats.bullerRange = kRange;
        for (int i = 0; i < kCharacters; ++i) {
            Engine::GameObject* slot = Engine::GameObject::Create("Slot", object);
            // Five rows of six, 0.6 apart: slot 0 is at x -1.5, z 0, and slot 29 at x 1.5, z -2.4,
            // so the rows extend backwards, away from the targets.
            slot->transform()->SetLocalPosition(
                glm::vec3(static_cast<float>(i % 6) * 0.6f - 1.5f, 0.0f, -0.6f * static_cast<float>(i / 6)));
            squad->characterPositions.emplace_back(slot, slot->transform());
        }
        squad->Init();
        squad->StartSquad(Virelo::CharacterType::Humanoid);
        // A multiplier, not a rate: ten shots a second rest on a base rate of 1.
        squad->AddFireRateModifier(Virelo::StatModifier::Multiply(kFireRate));
        // Starts at 1 because StartSquad accounts for the first character; 29 more make 30.
        for (int i = 1; i < kCharacters; ++i)
            squad->AddCharacter(squad->CreateDefaultCharacter(Virelo::CharacterType::Humanoid));
        // Ten rows of ten, 1 to 5.5 ahead, at the guns' height: inside the box and within the bullets' range.
        for (int i = 0; i < kTargets; ++i) {
            Engine::GameObject* target = Engine::GameObject::Create("Target");
            // Columns run from x -3.15 to 3.15, centred on the squad. Target 37, for example, is
            // column 7 of row 3, at x 1.75, z 2.5.
            target->transform()->SetPosition(glm::vec3(static_cast<float>(i % 10) * 0.7f - 3.15f, 0.0f,
                                                       1.0f + 0.5f * static_cast<float>(i / 10)));
            target->AddComponent<Engine::BoxCollider>(glm::vec3(0.5f))->SetIsTrigger(true);
            if (realObstacles) {
                AddObstacle(target);
            } else {
                target->AddComponent<BenchTarget>();
            }
        }
    }
    // The benchmark function can be called several times in one process, each call with its own
    // Scene, so the statics are reset for the next one. The obstacle list goes first, as its
    // pointers end with the world.
    ~Scene() {
        obstacles.clear();
        skins.ReleaseAll();
        Virelo::PlayerBehavior::ResetStatics();
        Virelo::SquadHooks::ResetStatics();
        Virelo::AudioController::ResetStatics();
        Virelo::Tween::ResetStatics();
        Virelo::PoolManager::ResetStatics();
        Engine::TemplateLibrary::Clear();
        Engine::AudioBackend::Shutdown();
    }
    Engine::World world;
    Virelo::SkinsManager skins;
    Virelo::PlayerBehavior* squad = nullptr;
};

// Argument 0: test targets that only count hits; 1: real obstacles of health 100000 (each hit plays its
// sound, punches and flashes the model and rewrites the health text).
void BM_SquadFiringAtTargets(benchmark::State& state) {
    const bool realObstacles = state.range(0) == 1;
    Scene scene(realObstacles);
    for (int i = 0; i < kWarmUpFrames; ++i)
        scene.world.Step();
    // Without this check a squad that found no target would yield a fast but meaningless time.
    if (!scene.squad->IsFiring()) {
        state.SkipWithError("the squad is not firing");
        return;
    }
    // One of the two terms stands still in any run: BenchTarget::hits with real obstacles,
    // ObstacleHits with test targets. The sum therefore serves both arguments.
    const long long hitsBefore = BenchTarget::hits + ObstacleHits();
    const long long launchesBefore = LaunchCount::launches;
    BenchAllocations::StepFrames(state, scene.world, kCharacters, "seconds_per_character");
    state.counters["hits_per_frame"] = static_cast<double>(BenchTarget::hits + ObstacleHits() - hitsBefore) /
                                       static_cast<double>(state.iterations());
    // Expect about 5: 30 characters at 10 shots a second make 300 shots over 60 frames. A clear
    // departure means the load has changed, and times are no longer comparable.
    state.counters["shots_per_frame"] =
        static_cast<double>(LaunchCount::launches - launchesBefore) / static_cast<double>(state.iterations());
    // Read again after the timed frames: 0 tells that the squad stopped firing along the way.
    state.counters["firing"] = scene.squad->IsFiring() ? 1.0 : 0.0;
}
BENCHMARK(BM_SquadFiringAtTargets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
