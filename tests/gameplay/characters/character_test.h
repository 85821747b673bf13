// A world for characters, guns and bullets: a tween runner, an active game, templates for a bullet, a
// gun, a humanoid and a gun character (each with a health bar, a trigger collider and its own looks),
// guns served by id from a small table, and simple road objects that record what hits them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "character_skin.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/tween/tween.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/characters/character_graphics_behavior.h"
#include "gameplay/characters/gun_character_behavior.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/characters/healthbar_behaviour.h"
#include "gameplay/characters/humanoid_character_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/guns/bullet_behavior.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/road/i_targetable.h"
#include "gameplay/road/squad_hooks.h"
#include "support/test_world.h"

namespace GameplayTest {

// What a TakeHit call received. The fakes fill it by position, so the field order must stay
// damage, point, multiplier.
struct Hit {
    float damage;
    glm::vec3 point;
    float multiplier;
};

// A gate-like targetable: it records every hit.
class FakeTarget : public Engine::Component, public Virelo::ITargetable {
    ENGINE_COMPONENT(FakeTarget, "GameplayTest.FakeTarget")
public:
    std::vector<Hit> hits;
    void TakeHit(float damage, const glm::vec3& point, float multiplier) override {
        hits.push_back({damage, point, multiplier});
    }
};

// Tells the ways of being met apart: TakeHit only records and costs no health, TakeDamage
// subtracts without a floor, and Ram keeps the character's address and sets the health to 0.
class FakeObstacle : public Engine::Component, public Virelo::IObstacleTarget {
    ENGINE_COMPONENT(FakeObstacle, "GameplayTest.FakeObstacle")
public:
    float health = 0.0f;
    std::vector<Hit> hits;
    const Virelo::CharacterBehavior* rammedBy = nullptr;
    void TakeHit(float damage, const glm::vec3& point, float multiplier) override {
        hits.push_back({damage, point, multiplier});
    }
    float CurrentHealth() const override { return health; }
    void TakeDamage(float amount) override { health -= amount; }
    void Ram(Virelo::CharacterBehavior& character) override {
        rammedBy = &character;
        health = 0.0f;
    }
};

// Its health falls by damage x multiplier as soon as it is hit and may go below zero, so code that
// reads CurrentHealth after its own hit sees the lowered value.
class FakeEnemy : public Engine::Component, public Virelo::IEnemyTarget {
    ENGINE_COMPONENT(FakeEnemy, "GameplayTest.FakeEnemy")
public:
    float health = 0.0f;
    std::vector<Hit> hits;
    void TakeHit(float damage, const glm::vec3& point, float multiplier) override {
        hits.push_back({damage, point, multiplier});
        health -= damage * multiplier;
    }
    float CurrentHealth() const override { return health; }
};

// Carries no state: what matters is the interface, the layer and which object it sits on.
class FakeFinish : public Engine::Component, public Virelo::IFirstStageFinish {
    ENGINE_COMPONENT(FakeFinish, "GameplayTest.FakeFinish")
};

// On every bullet: notes the time of each launch (a pooled bullet is enabled once per shot).
class LaunchLog : public Engine::Component {
    ENGINE_COMPONENT(LaunchLog, "GameplayTest.LaunchLog")
public:
    // Shared by every bullet, whichever gun fired it, and it outlives a test, so SetUp empties it.
    static inline std::vector<float> times;
    void OnEnable() override { times.push_back(Engine::Time::CurrentTime()); }
};

class CharacterTest : public EngineTest::WorldTest {
protected:
    void SetUp() override {
        // Templates are kept statically, so those left by an earlier test are dropped before these
        // are registered.
        Engine::TemplateLibrary::Clear();
        LaunchLog::times.clear();
        Engine::GameObject::Create("Runner")->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
        Virelo::GameController::SetIsGameActive(true);
        // The Humanoid builder reads this member when it is run, so it has to be set before the
        // first character is made.
        material_ = Engine::Material::Create("Skin");
        RegisterTemplates();
        // The hooks read the fixture at call time, so a test can change squadGun_ or the gun table
        // midway and the next equip sees it.
        Virelo::SquadHooks::SquadGunId() = [this] { return squadGun_; };
        Virelo::SquadHooks::GetGun() = [this](const std::string& id) { return MakeGun(id); };
        // Only notes the pointer and destroys nothing. A character may be gone later, so the list
        // is for comparing addresses.
        Virelo::SquadHooks::RemoveCharacter() = [this](Virelo::CharacterBehavior& c) {
            removed_.push_back(&c);
        };
        slot_ = Engine::GameObject::Create("Slot")->transform();
        slot_->SetPosition(glm::vec3(1.0f, 0.0f, 2.0f));
    }
    // One builder captures this fixture and must not stay registered after it is gone.
    void TearDown() override { Engine::TemplateLibrary::Clear(); }

    // The multipliers come in the order fire rate, damage, range, so a gun given 4 and 4 has its
    // fire rate and damage multiplied by 4 and keeps a range multiplier of 1.
    static Virelo::GunData Gun(std::string id, float fireRate = 1.0f, float damage = 1.0f,
                               float range = 1.0f) {
        Virelo::GunData data;
        data.id = std::move(id);
        data.fireRateMultiplier = fireRate;
        data.damageMultiplier = damage;
        data.bulletRangeMultiplier = range;
        return data;
    }
    void AddGun(const Virelo::GunData& data) { guns_[data.id] = data; }

    // Stands behind the GetGun hook. An unknown id gives null, which is how a character ends up
    // gunless. Every id uses the Rifle template, so a minigun here differs from a rifle only in
    // its data.
    Virelo::GunBehavior* MakeGun(const std::string& id) {
        auto found = guns_.find(id);
        if (found == guns_.end()) return nullptr;
        auto* gun = Engine::TemplateLibrary::Instantiate("Rifle")->GetComponent<Virelo::GunBehavior>();
        gun->SetData(found->second);
        return gun;
    }

    // A character of that template made as the squad makes one: data set, gun equipped, then put on a slot.
    template <typename T = Virelo::HumanoidCharacterBehavior>
    T* MakeCharacter(Virelo::CharacterData data = {}, float health = 10.0f,
                     const std::string& templateName = "Humanoid") {
        auto* character = Engine::TemplateLibrary::Instantiate(templateName)->GetComponent<T>();
        // Data goes in before Init, because the gun lock it may hold decides which gun is
        // equipped. T must be the component that the named template builds.
        character->SetData(std::move(data));
        character->Init(slot_, health);
        return character;
    }
    // The id is not checked against the table, so an unknown one makes a gunless character.
    static Virelo::CharacterData Locked(std::string gunId) {
        Virelo::CharacterData data;
        data.isGunLocked = true;
        data.lockedGunId = std::move(gunId);
        return data;
    }

    // A road object with a trigger collider on a layer; its collider is what a character or bullet meets.
    template <typename T>
    T* MakeRoadObject(int layer, const std::string& name = "Road object") {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // The character tests put obstacles and enemies on layer 9 and finishes on 13; on layer 0
        // they expect the object to be ignored.
        object->SetLayer(layer);
        object->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        return object->AddComponent<T>();
    }
    static Engine::Collider* ColliderOf(Engine::Component* component) {
        return component->gameObject()->GetComponent<Engine::Collider>();
    }
    // Both accessors dereference links that BuildBody and AddHealthWithBar set, so they suit only
    // living characters made from these templates.
    static Virelo::HealthBehavior& Health(Virelo::CharacterBehavior* c) { return *c->healthBehavior.Get(); }
    static Virelo::HealthbarBehaviour& Bar(Virelo::CharacterBehavior* c) {
        return *Health(c).healthbar.Get();
    }

    // Must be a key of guns_ for an unlocked character to get a gun.
    std::string squadGun_ = "rifle";
    std::map<std::string, Virelo::GunData> guns_{{"rifle", Gun("rifle")}};
    std::vector<Virelo::CharacterBehavior*> removed_;
    std::shared_ptr<Engine::Material> material_;
    Engine::Transform* slot_ = nullptr;

private:
    // Each builder runs on Instantiate, not here. The names are the links: MakeGun asks for Rifle,
    // a rifle names Bullet, and MakeCharacter asks for Humanoid unless told otherwise.
    void RegisterTemplates() {
        Engine::TemplateLibrary::Register("Bullet", [](Engine::GameObject* root) {
            root->AddComponent<Engine::SphereCollider>(0.1f)->SetIsTrigger(true);
            auto* bullet = root->AddComponent<Virelo::BulletBehavior>();
            // Sits on the bullet's root so that it is enabled together with the bullet.
            root->AddComponent<LaunchLog>();
            Engine::GameObject* trail = Engine::GameObject::Create("Trail", root);
            bullet->trailRenderer = trail->AddComponent<Engine::TrailRenderer>();
        });
        Engine::TemplateLibrary::Register("Rifle", [](Engine::GameObject* root) {
            auto* gun = root->AddComponent<Virelo::GunBehavior>();
            gun->bulletPrefab = "Bullet";
            Engine::GameObject* point = Engine::GameObject::Create("Shoot point", root);
            point->transform()->SetLocalPosition(glm::vec3(0.0f, 0.5f, 0.5f));
            gun->shootPointTransform = Engine::Ref<Engine::Transform>(point, point->transform());
        });
        Engine::TemplateLibrary::Register("Humanoid", [this](Engine::GameObject* root) {
            auto* character = BuildBody(root, false);
            auto* graphics = root->AddComponent<Virelo::CharacterGraphicsBehavior>();
            auto* animator = root->AddComponent<Engine::Animator>();
            animator->AddLayer("Base");
            // Becomes layer 1, whose weight must drop to 0 on death.
            animator->AddLayer("Upper body");
            graphics->animator = animator;
            graphics->characterRenderer = AddSkin(root, material_);
            graphics->defaultPose = "idle_pose";
            static_cast<Virelo::HumanoidCharacterBehavior*>(character)->characterGraphicsBehavior = graphics;
        });
        Engine::TemplateLibrary::Register("GunCharacter", [](Engine::GameObject* root) {
            auto* character = static_cast<Virelo::GunCharacterBehavior*>(BuildBody(root, true));
            character->animator = root->AddComponent<Engine::Animator>();
        });
    }

    // Health with its bar, the trigger collider, the gun holder and the character component.
    static Virelo::CharacterBehavior* BuildBody(Engine::GameObject* root, bool gunCharacter) {
        Virelo::HealthBehavior* health = AddHealthWithBar(root);
        auto* collider = root->AddComponent<Engine::BoxCollider>();
        collider->SetIsTrigger(true);
        // Held through the base type, so the wiring below is written once for both kinds.
        Virelo::CharacterBehavior* character = nullptr;
        if (gunCharacter) {
            character = root->AddComponent<Virelo::GunCharacterBehavior>();
        } else {
            character = root->AddComponent<Virelo::HumanoidCharacterBehavior>();
        }
        character->healthBehavior = health;
        character->characterCollider = collider;
        // An equipped gun is parented to this holder, which is a child of the body, so a gun still
        // attached shares the body's fate.
        Engine::GameObject* holder = Engine::GameObject::Create("Gun holder", root);
        character->gunHolder = Engine::Ref<Engine::Transform>(holder, holder->transform());
        return character;
    }
};

}  // namespace GameplayTest
