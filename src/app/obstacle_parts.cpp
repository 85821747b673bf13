/*
 * Turns a finished look, either one figure or a set of shapes, into a working obstacle or enemy.
 * Both paths start with GatherModel, which moves the look under one visuals child and measures its
 * box; the trigger, shadow, health display and gun holder are then sized or placed from that
 * measurement and handed to the behaviour's fields. AddEffects stands apart from the templates and
 * fills the two controllers, and its "Hit" entry is the name an obstacle stores for its hit
 * particle.
 */
#include "app/obstacle_parts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/figure_poser.h"
#include "app/figure_renderer.h"
#include "app/healthbar_parts.h"
#include "app/particle_templates.h"
#include "app/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/animator.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/text/text_alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/floating_text/floating_text_behavior.h"
#include "framework/floating_text/floating_text_controller.h"
#include "framework/particles/particle.h"
#include "framework/particles/particles_controller.h"
#include "gameplay/characters/character_graphics_behavior.h"
#include "gameplay/characters/health_behavior.h"
#include "gameplay/enemies/enemy_animation_callback_handler.h"
#include "gameplay/enemies/enemy_behavior.h"
#include "gameplay/obstacles/obstacle_behavior.h"

namespace Virelo {
namespace {

// Brings canvas units down to world units: the 120 x 50 label becomes 2.4 x 1.0 in the world. A
// change here resizes the health text and the damage numbers together.
constexpr float kTextScale = 0.02f;  // world units per canvas unit
constexpr glm::vec2 kTextSize{120.0f, 50.0f};
constexpr int kFontSize = 40;
constexpr float kTextLift = 0.6f;  // above the model's top
constexpr const char* kDamageTextTemplate = "Damage Text";
constexpr float kShadowMargin = 1.2f;  // a shadow a little wider than the model's footprint

// What GatherModel found. The figure stays null for a look made of shapes, and a look with neither
// keeps a null renderer and the unit box at the origin, so the later steps still have a size to
// work with.
struct Model {
    Engine::Transform* visuals = nullptr;
    Engine::Renderer* renderer = nullptr;
    FigureRenderer* figure = nullptr;
    glm::vec3 size{1.0f};
    glm::vec3 centre{0.0f};
};

// A figure's look is the figure alone: it moves under the visuals whole, and its box is the figure's.
bool GatherFigure(Engine::GameObject* root, Model& model) {
    auto* figure = root->GetComponentInChildren<FigureRenderer>(true);
    if (figure == nullptr) return false;
    figure->transform()->SetParent(model.visuals, false);
    model.renderer = figure;
    model.figure = figure;
    model.size = figure->BoundsSize();
    model.centre = figure->BoundsCentre();
    return true;
}

// The look's shapes move under one "Visuals" child (at the root's origin, so they keep their places); the
// box around them sizes the trigger.
Model GatherModel(Engine::GameObject* root) {
    Model model;
    Engine::GameObject* visuals = Engine::GameObject::Create("Visuals", root);
    model.visuals = visuals->transform();
    if (GatherFigure(root, model)) return model;
    // The shapes are collected into a list before the first one moves, so reparenting does not
    // change the tree while it is being walked.
    const std::vector<Engine::ShapeRenderer*> shapes =
        root->GetComponentsInChildren<Engine::ShapeRenderer>(true);
    if (shapes.empty()) return model;
    glm::vec3 low(0.0f);
    glm::vec3 high(0.0f);
    bool first = true;
    for (Engine::ShapeRenderer* shape : shapes) {
        Engine::Transform* t = shape->transform();
        t->SetParent(model.visuals, false);
        const glm::vec3 half = shape->size * 0.5f;
        const glm::vec3 at = t->localPosition();
        // The first shape sets both corners, because starting from zero would pull the origin into
        // the box: one shape of height 2 at y 3 spans 2 to 4, not 0 to 4.
        low = first ? at - half : glm::min(low, at - half);
        high = first ? at + half : glm::max(high, at + half);
        first = false;
    }
    // The behaviours take a single renderer, so the first shape found stands for the whole model.
    model.renderer = shapes.front();
    model.size = high - low;
    model.centre = (high + low) * 0.5f;
    return model;
}

// The layer goes on the root because the collider sits there too. The box uses the model's
// measured centre as its offset, so the root's origin may lie anywhere in the look, such as at its
// feet.
Engine::BoxCollider* AddTrigger(Engine::GameObject* root, const Model& model) {
    root->SetLayer(ObstacleParts::kLayer);
    auto* trigger = root->AddComponent<Engine::BoxCollider>(model.size, model.centre);
    trigger->SetIsTrigger(true);
    return trigger;
}

// A small world-space canvas on the holder, carrying one centred label.
Engine::Text* AddWorldLabel(Engine::GameObject* holder) {
    auto* canvas = holder->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::RenderMode::WorldSpace;
    // The cast is unchecked, so the holder has to be created with a RectTransform, as both callers
    // do.
    auto* rect = static_cast<Engine::RectTransform*>(holder->transform());
    rect->SetSizeDelta(kTextSize);
    rect->SetLocalScale(glm::vec3(kTextScale));
    Engine::GameObject* label = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Label", rect);
    static_cast<Engine::RectTransform*>(label->transform())->Stretch();
    return UiParts::PlainLabel(label, kFontSize);
}

// The text hangs over the middle of the model's top: a model of height 2 centred at y 1 gets it at
// 1 + 1 + 0.6 = 2.6.
Engine::Text* AddHealthText(Engine::GameObject* root, const Model& model) {
    Engine::GameObject* holder =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Health", root->transform());
    Engine::Text* text = AddWorldLabel(holder);
    holder->transform()->SetLocalPosition(
        {model.centre.x, model.centre.y + model.size.y * 0.5f + kTextLift, model.centre.z});
    return text;
}

// A short grey puff that stays still until the obstacle is destroyed.
Engine::ParticleSystem* AddPuff(Engine::GameObject* root, const Model& model) {
    Engine::GameObject* object = Engine::GameObject::Create("Destruction", root);
    object->transform()->SetLocalPosition(model.centre);
    // The values follow BurstLook's field order: 16 particles, lifetime 0.6, speed 2.5, size 0.3,
    // no gravity, spread 1. The duration is left at its default of 0.1.
    auto* puff = AddBurst(object, {16, 0.6f, 2.5f, 0.3f, 0.0f, 1.0f, Engine::Color{0.7f, 0.65f, 0.6f, 0.9f}});
    puff->Stop();
    object->SetActive(false);
    return puff;
}

// Pairs a transform with the object that owns it; the pointer is read here, so it must not be
// null.
Engine::Ref<Engine::Transform> RefOf(Engine::Transform* t) {
    return {t->gameObject(), t};
}

// Only width and depth count, so a model 1 wide and 2 deep gets a 1.2 x 2.4 shadow whatever its
// height.
void AddShadow(Engine::GameObject* root, const Model& model) {
    root->AddComponent<Engine::BlobShadow>(glm::vec2(model.size.x, model.size.z) * kShadowMargin);
}

}  // namespace

void ObstacleParts::Add(Engine::GameObject* root, bool enemy) {
    if (enemy) {
        AddEnemy(root);
    } else {
        AddObstacle(root);
    }
}

void ObstacleParts::AddObstacle(Engine::GameObject* root) {
    const Model model = GatherModel(root);
    auto* obstacle = root->AddComponent<ObstacleBehavior>();
    // Has to match the particle name given in AddEffects, since the two are tied by this string
    // alone.
    obstacle->hitParticleName = "Hit";
    obstacle->obstacleCollider = AddTrigger(root, model);
    obstacle->visuals = RefOf(model.visuals);
    obstacle->meshRenderer = model.renderer;
    obstacle->animator = root->AddComponent<Engine::Animator>();
    obstacle->healthText = AddHealthText(root, model);
    obstacle->destructionParticle = AddPuff(root, model);
    // On the visuals, so the shadow goes with the model when the obstacle's look is switched off.
    AddShadow(model.visuals->gameObject(), model);
}

void ObstacleParts::AddEnemy(Engine::GameObject* root) {
    const Model model = GatherModel(root);
    auto* health = root->AddComponent<HealthBehavior>();
    // The height passed is the model's top, half its size above its centre.
    HealthbarParts::Add(root, *health, model.centre.y + model.size.y * 0.5f);
    auto* animator = model.visuals->gameObject()->AddComponent<Engine::Animator>();
    // The same two layers in the same order as in SquadParts::AddFigure. FigurePoser is attached
    // to animators from both places, so a change to one set belongs in the other as well.
    animator->AddLayer("Base");
    animator->AddLayer("Upper body");
    auto* graphics = root->AddComponent<CharacterGraphicsBehavior>();
    graphics->animator = animator;
    graphics->characterRenderer = model.renderer;
    auto* enemy = root->AddComponent<EnemyBehavior>();
    enemy->enemyCollider = AddTrigger(root, model);
    enemy->animator = animator;
    enemy->characterGraphicsBehavior = graphics;
    enemy->enemyRenderer = model.renderer;
    enemy->enemyAnimationCallbackHandler =
        model.visuals->gameObject()->AddComponent<EnemyAnimationCallbackHandler>();
    // A figure holds the gun in its hands and takes it along as it is posed.
    Engine::GameObject* holder =
        Engine::GameObject::Create("Gun holder", model.figure != nullptr ? model.figure->gameObject() : root);
    // Level with the model's middle and 0.3 off it in x and z, measured from the figure if there
    // is one and from the root otherwise.
    holder->transform()->SetLocalPosition({0.3f, model.centre.y, 0.3f});
    enemy->gunHolder = RefOf(holder->transform());
    // Comes after the layers and the holder exist, as it is given both. A look made of shapes has
    // nothing to pose, so its gun holder stays at the fixed offset.
    if (model.figure != nullptr) FigurePoser::Attach(*model.figure, *animator, holder->transform());
    AddShadow(root, model);
}

// Meant to run once for a pair of controllers: the template is registered only if its name is
// free, but the two list entries are appended on each call.
void ObstacleParts::AddEffects(ParticlesController& particles, FloatingTextController& texts) {
    particles.particles.push_back(std::make_shared<Particle>("Hit", std::string(kSparkBurstTemplate)));
    if (!Engine::TemplateLibrary::Has(kDamageTextTemplate)) {
        Engine::TemplateLibrary::Register(kDamageTextTemplate, [](Engine::GameObject* root) {
            auto* text = root->AddComponent<FloatingTextBehavior>();
            text->textRef = AddWorldLabel(
                Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Canvas", root->transform()));
        });
    }
    // Two names are in play: effects are asked for as "Damage", while the template behind them is
    // "Damage Text".
    texts.floatingTextCases.emplace_back("Damage", kDamageTextTemplate);
}

}  // namespace Virelo
