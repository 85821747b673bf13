// A world for enemies on top of the obstacles world (drops, an active game, particles): floating damage
// texts, a rifle served by id through the squad's gun hook (its bullets note their launch times), a target
// detector standing where a test puts it, and enemies built as the game's templates are (a trigger on layer
// 9, health with a bar, looks, a gun holder and the model's animation callback handler).
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/text.h"
#include "framework/floating_text/floating_text_behavior.h"
#include "framework/floating_text/floating_text_controller.h"
#include "gameplay/characters/character_graphics_behavior.h"
#include "gameplay/characters/character_test.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/enemies/enemy_animation_callback_handler.h"
#include "gameplay/enemies/enemy_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/guns/bullet_behavior.h"
#include "gameplay/guns/bullet_pools.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/levels/enemy_level_data.h"
#include "gameplay/obstacles/obstacle_test.h"
#include "gameplay/road/squad_hooks.h"
#include "gameplay/squad/target_detector.h"

namespace GameplayTest {

// Tests choose between MakeEnemy, which leaves the enemy uninitialised so that its fields can be
// changed before Init, and Placed, which does both steps. Engage then starts the fight, and
// Bullets shows what is in flight. The members point at objects of the world built in SetUp and do
// not own them.
class EnemyTest : public ObstacleTest {
protected:
    static constexpr const char* kRifle = "rifle";

    void SetUp() override {
        // The base comes first, because the objects below are created in the world that it sets
        // up.
        ObstacleTest::SetUp();
        // Launch times are static, so times left by an earlier test would be counted as shots of
        // this one.
        LaunchLog::times.clear();
        RegisterTemplates();
        auto* texts = Engine::GameObject::Create("Texts")->AddComponent<Virelo::FloatingTextController>();
        // Ties the "Damage" case to a template by name; the string must match the one registered
        // in RegisterTemplates. The case is added before Init runs.
        texts->floatingTextCases.emplace_back("Damage", "Test Damage Text");
        texts->Init();
        // Stands in for the squad's gun lookup. It captures this fixture, so TearDown has to reset
        // the hook before the fixture is gone. Any id but kRifle yields null, which is how tests
        // get an unarmed enemy.
        Virelo::SquadHooks::GetGun() = [this](const std::string& id) -> Virelo::GunBehavior* {
            if (id != kRifle) return nullptr;
            auto* gun =
                Engine::TemplateLibrary::Instantiate("Test Rifle")->GetComponent<Virelo::GunBehavior>();
            gun->SetData(gunData);
            return gun;
        };
        Virelo::AudioController::AudioClips()->screams = {EngineTest::ToneClip(5.0, 180.0)};
        Engine::GameObject* detectorObject = Engine::GameObject::Create("Detector");
        detectorCollider = detectorObject->AddComponent<Engine::BoxCollider>();
        detectorCollider->SetIsTrigger(true);
        detector = detectorObject->AddComponent<Virelo::TargetDetector>();
    }
    void TearDown() override {
        // Static hooks and pools outlive a test, so they are reset here to keep them from reaching
        // the next one with pointers into a finished world.
        Virelo::SquadHooks::ResetStatics();
        ObstacleTest::TearDown();
        Virelo::BulletPools::ResetStatics();
    }

    // Wires by hand the references that a template would carry. Init is left to the caller, as
    // some tests first set fields such as burstChance or strafeSpeed.
    Virelo::EnemyBehavior* MakeEnemy() {
        Engine::GameObject* root = Engine::GameObject::Create("Enemy");
        root->SetLayer(Virelo::CharacterBehavior::kObstacleLayer);
        auto* collider = root->AddComponent<Engine::BoxCollider>();
        collider->SetIsTrigger(true);
        AddHealthWithBar(root);
        auto* enemy = root->AddComponent<Virelo::EnemyBehavior>();
        enemy->enemyCollider = collider;
        Engine::GameObject* model = Engine::GameObject::Create("Model", root);
        auto* animator = model->AddComponent<Engine::Animator>();
        animator->AddLayer("Base");
        animator->AddLayer("Upper body");
        auto* renderer = model->AddComponent<Engine::ShapeRenderer>();
        renderer->SetSharedMaterial(Engine::Material::Create("Grunt"));
        auto* graphics = root->AddComponent<Virelo::CharacterGraphicsBehavior>();
        graphics->animator = animator;
        graphics->characterRenderer = renderer;
        enemy->animator = animator;
        enemy->characterGraphicsBehavior = graphics;
        enemy->enemyRenderer = renderer;
        enemy->enemyAnimationCallbackHandler = model->AddComponent<Virelo::EnemyAnimationCallbackHandler>();
        Engine::GameObject* holder = Engine::GameObject::Create("Gun holder", root);
        // The holder sits one unit above the enemy's root, so shots start above the ground, and a
        // test on aim has to begin from the gun's position.
        holder->transform()->SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        // The reference pairs the transform with the object that owns it.
        enemy->gunHolder = Engine::Ref<Engine::Transform>(holder, holder->transform());
        return enemy;
    }

    // The defaults describe an armed enemy with 10 health at z = 10, facing a detector at the
    // origin. A fire rate of 2 means half a second between the shots of a burst.
    static Virelo::EnemyLevelData Record(float health = 10.0f, std::string gun = kRifle,
                                         float fireRate = 2.0f, float damage = 1.0f) {
        Virelo::EnemyLevelData record;
        record.id = "grunt";
        record.position = glm::vec3(0.0f, 0.0f, 10.0f);
        record.health = health;
        record.damage = damage;
        record.fireRate = fireRate;
        record.gunId = std::move(gun);
        // No drop by default, so a test that kills an enemy finds no pickups unless it asks for
        // them.
        record.dropType = Virelo::DropableItemType::None;
        return record;
    }

    Virelo::EnemyBehavior* Placed(const Virelo::EnemyLevelData& record = Record()) {
        Virelo::EnemyBehavior* enemy = MakeEnemy();
        enemy->Init(record);
        return enemy;
    }

    // Calls the trigger handler directly, with no physics step. The detector is moved first
    // because the first shot is fired within this call and aims at where the detector stands.
    void Engage(Virelo::EnemyBehavior* enemy, const glm::vec3& detectorAt = glm::vec3(0.0f)) {
        detector->transform()->SetPosition(detectorAt);
        enemy->OnTriggerEnter(detectorCollider);
    }

    // The bullets flying now.
    std::vector<Virelo::BulletBehavior*> Bullets() {
        std::vector<Virelo::BulletBehavior*> found;
        // Inactive children are searched too and then filtered by activeInHierarchy, so a bullet
        // switched off itself or under an inactive parent is left out.
        for (Engine::GameObject* root : tw().world().Roots()) {
            for (Virelo::BulletBehavior* b : root->GetComponentsInChildren<Virelo::BulletBehavior>(true))
                if (b->gameObject()->activeInHierarchy()) found.push_back(b);
        }
        return found;
    }

    Virelo::GunData gunData = [] {
        Virelo::GunData data;
        data.id = kRifle;
        // Gives the rifle the range of 40 that the Init test expects to read back from the gun.
        data.bulletRangeMultiplier = 40.0f;
        return data;
    }();
    Engine::BoxCollider* detectorCollider = nullptr;
    Virelo::TargetDetector* detector = nullptr;

private:
    // The names are the links between templates: the rifle names its bullet by string, and SetUp
    // asks for the rifle and the damage text in the same way, so a renamed template must be
    // changed in each place.
    static void RegisterTemplates() {
        Engine::TemplateLibrary::Register("Test Bullet", [](Engine::GameObject* root) {
            root->AddComponent<Engine::SphereCollider>(0.1f)->SetIsTrigger(true);
            auto* bullet = root->AddComponent<Virelo::BulletBehavior>();
            // Notes the launch time of each bullet; the timing tests read nothing else, so a
            // bullet without it would go uncounted.
            root->AddComponent<LaunchLog>();
            bullet->trailRenderer =
                Engine::GameObject::Create("Trail", root)->AddComponent<Engine::TrailRenderer>();
        });
        Engine::TemplateLibrary::Register("Test Rifle", [](Engine::GameObject* root) {
            root->AddComponent<Virelo::GunBehavior>()->bulletPrefab = "Test Bullet";
        });
        Engine::TemplateLibrary::Register("Test Damage Text", [](Engine::GameObject* root) {
            auto* text = root->AddComponent<Virelo::FloatingTextBehavior>();
            // The label is a child object, and its text is what the damage number test reads
            // through textRef.
            text->textRef = Engine::GameObject::Create("Label", root)->AddComponent<Engine::Text>();
        });
    }
};

}  // namespace GameplayTest
