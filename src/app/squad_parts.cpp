// Slots stand in rows of three, 0.8 apart across and 0.7 apart back; the detector box covers the road
// (6 wide) from just ahead of the squad to 12 ahead, which is about the default gun's reach.
#include "app/squad_parts.h"

#include <algorithm>
#include <string>

#include "app/figure_poser.h"
#include "app/figure_renderer.h"
#include "app/healthbar_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/animator.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/material.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/characters/character_graphics_behavior.h"
#include "gameplay/characters/gun_character_behavior.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/characters/humanoid_character_behavior.h"
#include "gameplay/guns/bullet_behavior.h"
#include "gameplay/guns/gun_behavior.h"
#include "gameplay/squad/player_behavior.h"
#include "gameplay/squad/target_detector.h"

namespace Virelo {
namespace {

// Slots are numbered across a row before the next row starts. The x choice in BuildSquad knows
// just three columns, so raising this alone would put a fourth slot on top of the third.
constexpr int kSlotsPerRow = 3;
constexpr float kSlotSpacingX = 0.8f;
constexpr float kSlotSpacingZ = 0.7f;
// Centre and size work as a pair: 6.5 less and plus half of 11 gives a box from z 1 to z 12. To
// move one end and keep the other, both values have to change.
constexpr glm::vec3 kDetectorCentre{0.0f, 1.0f, 6.5f};
constexpr glm::vec3 kDetectorSize{6.0f, 2.0f, 11.0f};
constexpr glm::vec2 kCharacterShadow{0.75f, 0.6f};

Engine::Ref<Engine::Transform> TransformOf(Engine::GameObject* object) {
    return {object, object->transform()};
}

}  // namespace

// Has to run before AddFigure or AddGunCharacterLook, since both look up on the root the behaviour
// added here.
void SquadParts::AddCharacterBody(Engine::GameObject* root, bool humanoid) {
    auto* health = root->AddComponent<HealthBehavior>();
    HealthbarParts::Add(root, *health, kCharacterHeight);
    auto* body = root->AddComponent<Engine::BoxCollider>();
    body->SetIsTrigger(true);
    // Held through the base type, so the fields both kinds share are filled once below.
    CharacterBehavior* character = nullptr;
    if (humanoid) {
        character = root->AddComponent<HumanoidCharacterBehavior>();
    } else {
        character = root->AddComponent<GunCharacterBehavior>();
    }
    character->healthBehavior = health;
    character->characterCollider = body;
    Engine::GameObject* holder = Engine::GameObject::Create("Gun holder", root);
    holder->transform()->SetLocalPosition({0.3f, 1.0f, 0.3f});
    character->gunHolder = TransformOf(holder);
}

void SquadParts::AddFigure(Engine::GameObject* root, std::string_view name, const FigureLook& look) {
    auto* humanoid = root->GetComponent<HumanoidCharacterBehavior>();
    // Checked before anything is added, so a root without a humanoid body is logged and left as it
    // was.
    if (humanoid == nullptr) {
        Engine::Debug::LogErrorf("[SquadParts] {} has no humanoid body for its figure", name);
        return;
    }
    Engine::GameObject* model = Engine::GameObject::Create("Model", root);
    auto* figure = model->AddComponent<FigureRenderer>();
    figure->Build(look);
    figure->SetSharedMaterial(Engine::Material::Create(std::string(name)));
    auto* animator = model->AddComponent<Engine::Animator>();
    animator->AddLayer("Base");
    animator->AddLayer("Upper body");
    // On the model, so a shot's shift moves the figure and its gun, not the character its squad places.
    auto* graphics = model->AddComponent<CharacterGraphicsBehavior>();
    graphics->animator = animator;
    graphics->characterRenderer = figure;
    humanoid->characterGraphicsBehavior = graphics;
    Engine::Transform* holder = humanoid->gunHolder.Get();
    // The holder was made on the root by AddCharacterBody; under the model it follows the figure.
    // It may be null, in which case there is nothing to move and the null is passed on to the
    // poser.
    if (holder != nullptr) holder->SetParent(model->transform(), false);
    FigurePoser::Attach(*figure, *animator, holder);
    // On the root and not the model, so the shadow stays with the character's place when a shot
    // shifts the figure.
    root->AddComponent<Engine::BlobShadow>(kCharacterShadow);
}

// A root without a gun character gets no animator but still gets its shadow.
void SquadParts::AddGunCharacterLook(Engine::GameObject* root) {
    if (auto* character = root->GetComponent<GunCharacterBehavior>())
        character->animator = root->AddComponent<Engine::Animator>();
    root->AddComponent<Engine::BlobShadow>(kCharacterShadow);
}

void SquadParts::AddGun(Engine::GameObject* root) {
    auto* gun = root->AddComponent<GunBehavior>();
    // Only the template's name is stored, so the gun relies on RegisterBullet having registered
    // that same name before a bullet is made.
    gun->bulletPrefab = kBulletTemplate;
    Engine::GameObject* point = Engine::GameObject::Create("Shoot point", root);
    point->transform()->SetLocalPosition({0.0f, 0.0f, 0.6f});
    gun->shootPointTransform = TransformOf(point);
}

void SquadParts::RegisterBullet() {
    if (Engine::TemplateLibrary::Has(kBulletTemplate)) return;
    Engine::TemplateLibrary::Register(kBulletTemplate, [](Engine::GameObject* root) {
        root->AddComponent<Engine::SphereCollider>(0.1f)->SetIsTrigger(true);
        auto* bullet = root->AddComponent<BulletBehavior>();
        // The visible ball has a radius of 0.075, a little smaller than the 0.1 trigger, so a
        // bullet can touch its target slightly before it appears to.
        auto* look = root->AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::Sphere, glm::vec3(0.15f));
        look->SetSharedMaterial(Engine::Material::Create("Bullet", {1.0f, 0.85f, 0.3f, 1.0f}));
        Engine::GameObject* trail = Engine::GameObject::Create("Trail", root);
        bullet->trailRenderer = trail->AddComponent<Engine::TrailRenderer>();
    });
}

// Builds the squad's object with its detector and slots as children. The slots are empty
// transforms that mark where characters stand; no characters are created here.
PlayerBehavior* SquadParts::BuildSquad() {
    Engine::GameObject* object = Engine::GameObject::Create("Player");
    Engine::GameObject* detectorObject = Engine::GameObject::Create("Target Detector", object);
    detectorObject->transform()->SetLocalPosition(kDetectorCentre);
    auto* box = detectorObject->AddComponent<Engine::BoxCollider>(kDetectorSize);
    box->SetIsTrigger(true);
    auto* detector = detectorObject->AddComponent<TargetDetector>();
    Engine::GameObject* slots = Engine::GameObject::Create("Slots", object);
    auto* squad = object->AddComponent<PlayerBehavior>();
    squad->targetDetector = detector;
    for (int i = 0; i < kSlotCount; ++i) {
        // Row and column come from the index: slot 4 is row 1, column 1, which puts it at x -0.8
        // and z -0.7. Rows grow towards negative z, behind the squad.
        const int row = i / kSlotsPerRow;
        const int column = i % kSlotsPerRow;
        // Centre, then left, then right, so a small squad stays on the centre line.
        const float x = column == 0 ? 0.0f : (column == 1 ? -kSlotSpacingX : kSlotSpacingX);
        Engine::GameObject* slot = Engine::GameObject::Create("Slot " + std::to_string(i), slots);
        slot->transform()->SetLocalPosition({x, 0.0f, -kSlotSpacingZ * static_cast<float>(row)});
        // Pushed in index order, so entry i of the list is the object named "Slot i" and the
        // centre of the front row is filled from entry 0.
        squad->characterPositions.push_back(TransformOf(slot));
    }
    // The detector is handed over switched off, so it has to be activated before it can pick up
    // targets.
    detectorObject->SetActive(false);
    squad->InstallDropHooks();
    return squad;
}

}  // namespace Virelo
