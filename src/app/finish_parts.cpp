// A bonus stage runs along +z from the first finish it stands behind: its own floor (the road may end
// there; it and the stripes are road movers, as everything on them), stripes 2 long every 5 from z 4, its
// obstacles, the chest 2 past the last stripe and the second finish 3 past the chest. The stage's obstacles
// are road obstacles with the health and drops authored in the layout; each builds its own record when it
// starts, once the stage stands behind its finish.
#include "app/finish_parts.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/obstacle_parts.h"
#include "app/particle_templates.h"
#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/render/animator.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "framework/currency/currency_type.h"
#include "gameplay/characters/character_behavior.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/finish/bonus_stage_behavior.h"
#include "gameplay/finish/chest_behavior.h"
#include "gameplay/finish/environment_behavior.h"
#include "gameplay/finish/first_stage_finish_behavior.h"
#include "gameplay/finish/second_stage_finish_behavior.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/obstacles/obstacle_behavior.h"
#include "gameplay/obstacles/obstacle_initer.h"

namespace Virelo::FinishParts {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeKind;

constexpr float kLineWidth = 5.6f;
constexpr float kRoadWidth = 5.4f;
constexpr float kFirstStripeZ = 4.0f;
constexpr float kStripeSpacing = 5.0f;
constexpr float kStripeLength = 2.0f;
constexpr float kChestGap = 2.0f;
constexpr float kFinishGap = 3.0f;
constexpr float kChestWidth = 1.2f;
constexpr float kChestBaseHeight = 0.78f;
constexpr float kChestLidHeight = 0.4f;

struct StageObstacle {
    glm::vec2 at{0.0f};  // x, z
    int health = 1;
    DropableItemType dropType = DropableItemType::None;
    CurrencyType dropCurrencyType = CurrencyType::RewardPoints;
    float dropAmount = 0.0f;
};

struct StageLayout {
    int stripes = 0;
    std::vector<Color> colours;
    std::vector<StageObstacle> obstacles;
};

StageObstacle ReadObstacle(const Engine::ContentReader& authored) {
    StageObstacle obstacle;
    obstacle.at = authored.Get<glm::vec2>("position");
    obstacle.health = authored.GetOr<int>("health", obstacle.health);
    obstacle.dropType = ReadEnumOr(authored, "dropType", obstacle.dropType);
    if (authored.Has("dropCurrencyType"))
        obstacle.dropCurrencyType = ReadCurrencyType(authored.Child("dropCurrencyType"));
    obstacle.dropAmount = authored.GetOr<float>("dropAmount", obstacle.dropAmount);
    return obstacle;
}

StageLayout ReadAuthoredLayout(std::string_view look) {
    StageLayout layout;
    const Engine::ContentReader stages = Engine::ContentLibrary::Read(kContentFile).Child("bonusStages");
    for (const Engine::ContentReader stage : stages) {
        if (stage.Get<std::string>("template") != look) continue;
        layout.stripes = stage.GetOr<int>("stripes", 0);
        for (const Engine::ContentReader colour : stage.Child("stripesColors"))
            layout.colours.push_back(colour.Get<Color>());
        for (const Engine::ContentReader obstacle : stage.Child("obstacles"))
            layout.obstacles.push_back(ReadObstacle(obstacle));
    }
    return layout;
}

// A stage is made while a level is built, so an unreadable layout leaves that stage bare, with a
// message, rather than stopping the build.
StageLayout ReadLayout(std::string_view look) {
    try {
        return ReadAuthoredLayout(look);
    } catch (const Engine::ContentError& error) {
        Engine::Debug::LogErrorf("[FinishParts] The layout of {} cannot be read: {}", look, error.what());
        return {};
    }
}

Engine::ShapeRenderer* Shape(GameObject* object, ShapeKind kind, const glm::vec3& size,
                             std::string_view material, Color colour) {
    auto* shape = object->AddComponent<Engine::ShapeRenderer>(kind, size);
    shape->SetSharedMaterial(Engine::Material::Create(std::string(material), colour));
    return shape;
}

GameObject* Child(GameObject* parent, const char* name, const glm::vec3& at) {
    GameObject* child = GameObject::Create(name, parent->transform());
    child->transform()->SetLocalPosition(at);
    return child;
}

// A single burst, started by the behaviour that owns it.
Engine::ParticleSystem* Burst(GameObject* parent, const glm::vec3& at, int count, Color colour) {
    return AddBurst(Child(parent, "Burst", at), {count, 1.2f, 6.0f, 0.15f, 0.8f, 0.6f, colour, 0.3f});
}

// Confetti at each side of a line.
ParticleList Confetti(GameObject* line, Color colour) {
    ParticleList list;
    for (const float x : {-kLineWidth / 2.0f, kLineWidth / 2.0f})
        list.emplace_back(Burst(line, {x, 0.2f, 0.0f}, 30, colour));
    return list;
}

// A trigger across the road, tall enough for any character, on the layer characters look for.
Engine::BoxCollider* LineTrigger(GameObject* line) {
    line->SetLayer(CharacterBehavior::kFinishLayer);
    auto* trigger = line->AddComponent<Engine::BoxCollider>(glm::vec3{kLineWidth, 2.0f, 1.0f},
                                                            glm::vec3{0.0f, 1.0f, 0.0f});
    trigger->SetIsTrigger(true);
    return trigger;
}

void AddFirstFinish(GameObject* root) {
    LineTrigger(root);
    root->AddComponent<FirstStageFinishBehavior>()->particles = Confetti(root, {1.0f, 0.85f, 0.3f, 1.0f});
}

ChestBehavior* AddChest(GameObject* stage, float z) {
    GameObject* object = Child(stage, "Chest", {0.0f, 0.0f, z});
    Shape(Child(object, "Chest Box", {0.0f, kChestBaseHeight / 2.0f, 0.0f}), ShapeKind::Box,
          {kChestWidth, kChestBaseHeight, kChestWidth}, "Chest", {0.80f, 0.52f, 0.16f, 1.0f});
    // The dark inside shows once the lid is up. It covers the whole top, a little above it, so that each of
    // its faces lies nearer the camera than the base's face below it and is painted after it.
    Shape(Child(object, "Chest Inside", {0.0f, kChestBaseHeight + 0.015f, 0.0f}), ShapeKind::Box,
          {kChestWidth, 0.03f, kChestWidth}, "Chest Inside", {0.22f, 0.12f, 0.05f, 1.0f});
    // The lid hangs from a hinge along the top back edge (away from the squad), so turning the hinge
    // swings it open.
    GameObject* hinge = Child(object, "Chest Hinge", {0.0f, kChestBaseHeight, kChestWidth / 2.0f});
    const float lidWidth = kChestWidth + 0.06f;
    GameObject* lid = Child(hinge, "Chest Lid", {0.0f, kChestLidHeight / 2.0f, -lidWidth / 2.0f});
    Shape(lid, ShapeKind::Box, {lidWidth, kChestLidHeight, lidWidth}, "Chest Lid",
          {0.95f, 0.78f, 0.20f, 1.0f});
    Shape(Child(lid, "Chest Lock", {0.0f, -kChestLidHeight / 2.0f, -lidWidth / 2.0f}), ShapeKind::Box,
          {0.22f, 0.3f, 0.06f}, "Chest Lock", {0.35f, 0.22f, 0.10f, 1.0f});
    object->AddComponent<Engine::BlobShadow>(glm::vec2(1.6f));
    auto* chest = object->AddComponent<ChestBehavior>();
    chest->lidHinge = Engine::Ref<Engine::Transform>(hinge, hinge->transform());
    chest->animator = object->AddComponent<Engine::Animator>();
    Engine::ParticleSystem* money = Burst(object, {0.0f, 1.2f, 0.0f}, 20, {0.3f, 0.9f, 0.4f, 1.0f});
    chest->moneyParticle = money;
    return chest;
}

SecondStageFinishBehavior* AddSecondFinish(GameObject* stage, float z) {
    GameObject* line = Child(stage, "Second Finish", {0.0f, 0.0f, z});
    Shape(Child(line, "Line", {0.0f, 0.05f, 0.0f}), ShapeKind::Box, {kLineWidth, 0.1f, 1.0f}, "Finish Line",
          Color::White);
    auto* finish = line->AddComponent<SecondStageFinishBehavior>();
    finish->finishCollider = LineTrigger(line);
    finish->particles = Confetti(line, {0.4f, 0.9f, 1.0f, 1.0f});
    return finish;
}

// A crate like the road's, made with the road obstacles' parts; its drops fall the bonus stage's way.
void AddObstacle(GameObject* stage, const StageObstacle& authored) {
    GameObject* object = Child(stage, "Bonus Obstacle", {authored.at.x, 0.0f, authored.at.y});
    Shape(Child(object, "Bonus Obstacle Shape", {0.0f, 0.5f, 0.0f}), ShapeKind::Box, glm::vec3(1.0f),
          "Bonus Obstacle", {0.55f, 0.55f, 0.60f, 1.0f});
    ObstacleParts::AddObstacle(object);
    object->GetComponent<ObstacleBehavior>()->dropFallingStyle = DropFallingStyle::Bonus;
    auto* initer = object->AddComponent<ObstacleIniter>();
    initer->health = authored.health;
    initer->dropType = authored.dropType;
    initer->dropCurrencyType = authored.dropCurrencyType;
    initer->dropAmount = authored.dropAmount;
}

void AddBonusStage(GameObject* root, std::string_view look) {
    const StageLayout layout = ReadLayout(look);
    const float lastStripeZ =
        kFirstStripeZ + kStripeSpacing * static_cast<float>(std::max(layout.stripes - 1, 0));
    const float chestZ = lastStripeZ + kStripeLength / 2.0f + kChestGap;
    const float finishZ = chestZ + kFinishGap;
    const float length = finishZ + 3.0f;
    // Flat ground strips: the floor just under the road it may overlap, the stripes just above both.
    GameObject* floor = Child(root, "Floor", {0.0f, -0.005f, length / 2.0f});
    Shape(floor, ShapeKind::RoadStrip, {kRoadWidth, 0.0f, length}, "Bonus Floor",
          {0.30f, 0.26f, 0.38f, 1.0f});

    auto* stage = root->AddComponent<BonusStageBehavior>();
    GameObject* stripes = Child(root, "Stripes", glm::vec3(0.0f));
    for (GameObject* ground : {floor, stripes})
        stage->floorMovers.emplace_back(ground->AddComponent<OppositeMover>());
    stage->stripesParent = Engine::Ref<Engine::Transform>(stripes, stripes->transform());
    stage->stripesColors = layout.colours;
    for (int i = 0; i < layout.stripes; ++i) {
        const float z = kFirstStripeZ + kStripeSpacing * static_cast<float>(i);
        GameObject* stripe = Child(stripes, "Stripe", {0.0f, 0.01f, z});
        stage->stripes.emplace_back(Shape(stripe, ShapeKind::RoadStrip, {kRoadWidth, 0.0f, kStripeLength},
                                          "Bonus Stripe", Color::White));
    }
    for (const StageObstacle& obstacle : layout.obstacles)
        AddObstacle(root, obstacle);
    stage->chest = AddChest(root, chestZ);
    stage->finish = AddSecondFinish(root, finishZ);
}

}  // namespace

void Add(GameObject* root, std::string_view look) {
    if (look == "Finish Line") {
        AddFirstFinish(root);
    } else if (look.starts_with("Bonus Stage")) {
        AddBonusStage(root, look);
    } else if (look.starts_with("Environment")) {
        root->AddComponent<EnvironmentBehavior>();
    }
}

}  // namespace Virelo::FinishParts
