// A world for obstacles on top of the drops world: an active game, a particles controller running its
// cleanup, and obstacles built as the game's templates are (a trigger on layer 9, a model with its own
// shared material, a health text, an animator), with or without a destruction particle.
#pragma once

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/text.h"
#include "framework/particles/particles_controller.h"
#include "gameplay/drops/drop_test.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/levels/obstacle_level_data.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/obstacles/obstacle_behavior.h"

namespace GameplayTest {

// Fixture that leaves each test to choose its obstacles. MakeObstacle builds and wires the object
// tree without level data, Record makes the level data, and Placed joins the two by passing a
// record to Init. Obstacles built in one test all draw with the same material_.
class ObstacleTest : public DropTest {
protected:
    // The base world has to exist before game objects are created in it, so DropTest::SetUp runs
    // first. The game is set active here because a test expects obstacles to behave as they do
    // during a run.
    void SetUp() override {
        DropTest::SetUp();
        Virelo::GameController::SetIsGameActive(true);
        Engine::GameObject::Create("Particles")->AddComponent<Virelo::ParticlesController>()->Init();
        material_ = Engine::Material::Create("Crate");
        Virelo::AudioController::AudioClips()->objectHit = EngineTest::ToneClip(5.0, 330.0);
        Virelo::AudioController::AudioClips()->obstcleDestroyed = EngineTest::ToneClip(5.0, 220.0);
    }
    // In the movement manager's registry of road movers.
    static bool Registered(const Virelo::OppositeMover* mover) {
        // Looks the pointer up by address and does not read through mover.
        const auto& movers = Virelo::MovementManager::Movers();
        return std::find(movers.begin(), movers.end(), mover) != movers.end();
    }

    // Clears the static state this fixture touches, then lets the base tear its world down last.
    // Without it the active flag and the registered movers would carry over into the next test of
    // the same process.
    void TearDown() override {
        Virelo::GameController::SetIsGameActive(false);
        Virelo::MovementManager::ResetStatics();
        Virelo::ParticlesController::ResetStatics();
        DropTest::TearDown();
    }

    // particleSeconds > 0 gives a destruction particle that plays that long.
    Virelo::ObstacleBehavior* MakeObstacle(float particleSeconds = 0.0f) {
        // The result is fully wired but holds no record yet, so the caller still has to call Init
        // on it.
        Engine::GameObject* root = Engine::GameObject::Create("Obstacle");
        root->SetLayer(Virelo::CharacterBehavior::kObstacleLayer);
        auto* collider = root->AddComponent<Engine::BoxCollider>();
        collider->SetIsTrigger(true);
        auto* obstacle = root->AddComponent<Virelo::ObstacleBehavior>();
        obstacle->obstacleCollider = collider;
        Engine::GameObject* model = Engine::GameObject::Create("Model", root);
        // The visuals are the Model child and not the root, so the trigger and the health text lie
        // outside them.
        obstacle->visuals = Engine::Ref<Engine::Transform>(model, model->transform());
        auto* renderer = model->AddComponent<Engine::ShapeRenderer>();
        // The same material goes to each obstacle, so a change written to it instead of to one
        // renderer would show on the others too.
        renderer->SetSharedMaterial(material_);
        obstacle->meshRenderer = renderer;
        obstacle->animator = root->AddComponent<Engine::Animator>();
        obstacle->healthText = Engine::GameObject::Create("Health", root)->AddComponent<Engine::Text>();
        // At zero or below no burst is built and destructionParticle keeps its default.
        if (particleSeconds > 0.0f) {
            Engine::GameObject* burst = Engine::GameObject::Create("Burst", root);
            auto* particle = burst->AddComponent<Engine::ParticleSystem>();
            // Both the flag and the Stop call below keep the burst from playing before the
            // obstacle starts it.
            particle->playOnAwake = false;
            particle->duration = particleSeconds;
            particle->startLifetime = 0.05f;
            particle->Stop();
            obstacle->destructionParticle = particle;
        }
        return obstacle;
    }

    // With the defaults the record drops nothing: type None, count 0, value 0. The currency type
    // is filled in regardless.
    static Virelo::ObstacleLevelData Record(int health,
                                            Virelo::DropableItemType drop = Virelo::DropableItemType::None,
                                            int count = 0, float value = 0.0f) {
        Virelo::ObstacleLevelData record;
        record.id = "crate";
        record.SetHealth(health);
        record.position = glm::vec3(0.0f, 0.0f, 10.0f);
        record.dropType = drop;
        record.dropCurrencyType = Virelo::CurrencyType::RewardPoints;
        record.dropItemsCount = count;
        record.SetDropItemValue(value);
        return record;
    }

    // The record has no drops; a test that wants them calls MakeObstacle and passes its own record
    // to Init.
    Virelo::ObstacleBehavior* Placed(int health, float particleSeconds = 0.0f) {
        Virelo::ObstacleBehavior* obstacle = MakeObstacle(particleSeconds);
        obstacle->Init(Record(health));
        return obstacle;
    }

    // The pickups now on the road.
    std::vector<Virelo::ItemDropBehaviour*> Pickups() {
        // The search includes inactive objects, and the activeInHierarchy test then removes them,
        // along with pickups whose parent is switched off.
        std::vector<Virelo::ItemDropBehaviour*> found;
        for (Engine::GameObject* root : tw().world().Roots()) {
            for (Virelo::ItemDropBehaviour* drop :
                 root->GetComponentsInChildren<Virelo::ItemDropBehaviour>(true))
                if (drop->gameObject()->activeInHierarchy()) found.push_back(drop);
        }
        return found;
    }

    static std::string Shown(const Virelo::ObstacleBehavior& o) { return o.healthText->text(); }
    // Reads the obstacle's own flag, whatever its parents are set to.
    static bool Active(const Virelo::ObstacleBehavior& o) { return o.gameObject()->activeSelf(); }

    std::shared_ptr<Engine::Material> material_;
};

}  // namespace GameplayTest
