// Gates stand on the "Obstacle" layer, where squad bullets strike them and the target detector sees them
// (characters only ram what can be rammed there); boosters stand on "Pickup", which bullets pass
// through. Labels are world-space canvases of 100 units per metre, facing the squad.
#include "app/gate_parts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/particle_templates.h"
#include "app/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/text/text_alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/particles/particle.h"
#include "framework/particles/particles_controller.h"
#include "gameplay/boosters/explicit_booster_behavior.h"
#include "gameplay/boosters/numerical_booster_behavior.h"
#include "gameplay/boosters/weapon_booster_behavior.h"
#include "gameplay/gates/numerical_gate_behavior.h"
#include "gameplay/gates/specific_gate_behavior.h"
#include "screens/widgets/icon_value_row.h"

namespace Virelo::GateParts {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;

// SetLayer takes the bare number, so this value and the layer's place in the physics file have to
// change together.
constexpr int kObstacleLayer = 9;  // "Obstacle" in assets/physics.json
constexpr int kPickupLayer = 12;   // "Pickup"
// Width, height and depth in metres. The trigger and the ground shadow are both sized from it, and
// the stat gate's coloured bars sit at its height, so a change here moves them all.
constexpr glm::vec3 kGateSize{2.6f, 2.4f, 0.4f};
constexpr float kBoosterRadius = 0.5f;
// At this scale a canvas 250 units wide covers 2.5 m, just inside the 2.6 m gate.
constexpr float kCanvasScale = 0.01f;
constexpr Color kPositive{0.20f, 0.85f, 0.35f, 1.0f};
constexpr Color kNegative{0.90f, 0.25f, 0.25f, 1.0f};

Engine::Ref<Transform> RefOf(GameObject* object) {
    return {object, object->transform()};
}

// Visuals (shrinks) > Bounce (bounces) > the shapes made for the template.
GameObject* GatherShapes(GameObject* root, GameObject** bounce) {
    // Made under the root before the child list is read, so it turns up in that list itself. The
    // check in the loop skips it, as moving it under its own child would close a cycle.
    GameObject* visuals = GameObject::Create("Visuals", root->transform());
    GameObject* inner = GameObject::Create("Bounce", visuals->transform());
    // A copy of the list, since each SetParent below takes a child away from the root while the
    // loop is still running.
    const std::vector<Transform*> shapes = root->transform()->children();
    for (Transform* shape : shapes) {
        if (shape != visuals->transform()) shape->SetParent(inner->transform(), false);
    }
    // Boosters pass null here: they get the same two levels but keep no reference to the inner
    // one.
    if (bounce != nullptr) *bounce = inner;
    return visuals;
}

GameObject* Mark(GameObject* parent, const char* name, const glm::vec3& at, const glm::vec3& size,
                 const Color& colour) {
    GameObject* mark = GameObject::Create(name, parent->transform());
    mark->transform()->SetLocalPosition(at);
    auto* renderer = mark->AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::Box, size);
    renderer->SetSharedMaterial(Engine::Material::Create(std::string(name), colour));
    return mark;
}

// The size is in canvas units, while the position is in the parent's metres, because an object's
// own scale does not affect its own position.
Engine::RectTransform* Canvas(GameObject* parent, const glm::vec3& at, glm::vec2 size) {
    GameObject* object =
        GameObject::CreateWithTransform<Engine::RectTransform>("Labels", parent->transform());
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    rect->SetLocalPosition(at);
    rect->SetLocalScale(glm::vec3(kCanvasScale));
    object->AddComponent<Engine::Canvas>()->renderMode = Engine::RenderMode::WorldSpace;
    return rect;
}

// The box is as wide as the canvas and 1.4 times the font size high, so size 36 gives 50.4 units.
Engine::Text* Label(Engine::RectTransform* canvas, const char* name, glm::vec2 at, int fontSize) {
    GameObject* object = GameObject::CreateWithTransform<Engine::RectTransform>(name, canvas);
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetSizeDelta({canvas->sizeDelta().x, static_cast<float>(fontSize) * 1.4f});
    rect->SetAnchoredPosition(at);
    return UiParts::PlainLabel(object, fontSize);
}

// Plain pointers to widgets that belong to the scene; callers only pass them on to the behaviour's
// fields.
struct IconAndValue {
    Engine::Image* icon = nullptr;
    Engine::Text* value = nullptr;
};

// The icon of what the object changes and its value side by side, the pair centred on the canvas at `at`:
// a hidden icon leaves the value alone in the middle, an empty value the icon.
IconAndValue IconBesideValue(Engine::RectTransform* canvas, const char* valueName, glm::vec2 at,
                             float iconSize, int fontSize) {
    GameObject* object = GameObject::CreateWithTransform<Engine::RectTransform>("Icon And Value", canvas);
    auto* row = static_cast<Engine::RectTransform*>(object->transform());
    const float height = static_cast<float>(fontSize) * 1.4f;
    // The taller of the two sets the row's height: a 76 icon beside size 60 text gives 84 (60 x
    // 1.4), a 120 icon beside size 48 text gives 120.
    row->SetSizeDelta({canvas->sizeDelta().x, std::max(iconSize, height)});
    row->SetAnchoredPosition(at);

    GameObject* iconObject = GameObject::CreateWithTransform<Engine::RectTransform>("Icon", row);
    static_cast<Engine::RectTransform*>(iconObject->transform())->SetSizeDelta({iconSize, iconSize});
    auto* icon = iconObject->AddComponent<Engine::Image>();
    icon->raycastTarget = false;
    GameObject* valueObject = GameObject::CreateWithTransform<Engine::RectTransform>(valueName, row);
    static_cast<Engine::RectTransform*>(valueObject->transform())
        ->SetSizeDelta({canvas->sizeDelta().x, height});
    Engine::Text* value = UiParts::PlainLabel(valueObject, fontSize);

    // The icon and the value are both created without a position of their own; placing them is
    // left to this component, so it needs both references. The gap grows with the icon: 76 units
    // give 11.4.
    auto* arrangement = object->AddComponent<IconValueRow>();
    arrangement->icon = icon;
    arrangement->value = value;
    arrangement->spacing = iconSize * 0.15f;
    return {icon, value};
}

Engine::ParticleSystem* PickupBurst(GameObject* root, const Color& colour) {
    GameObject* object = GameObject::Create("Pickup Burst", root->transform());
    object->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    return AddBurst(object, {16, 0.5f, 4.0f, 0.15f, 0.0f, 1.0f, colour});
}

// Expects the template's shapes to be under the root already, and a Gate type that has the four
// fields set below. The caller adds its own marks and labels to the returned gate afterwards.
template <typename Gate>
Gate* AddGate(GameObject* root) {
    root->SetLayer(kObstacleLayer);
    // The centre is raised by half the height, so the box stands on the root's origin and spans 0
    // to 2.4 m.
    auto* trigger =
        root->AddComponent<Engine::BoxCollider>(kGateSize, glm::vec3(0.0f, kGateSize.y / 2, 0.0f));
    trigger->SetIsTrigger(true);
    GameObject* bounce = nullptr;
    // Has to run before the pickup burst is made: the burst then stays directly under the root and
    // does not shrink with the visuals.
    GameObject* visuals = GatherShapes(root, &bounce);
    auto* gate = root->AddComponent<Gate>();
    gate->gateCollider = trigger;
    gate->gateVisuals = RefOf(visuals);
    gate->bouncableVisuals = RefOf(bounce);
    gate->gatePickUpParticle = PickupBurst(root, Color::White);
    visuals->AddComponent<Engine::BlobShadow>(glm::vec2(kGateSize.x, kGateSize.z * 1.5f));
    return gate;
}

void AddStatGate(GameObject* root) {
    auto* gate = AddGate<NumericalGateBehavior>(root);
    GameObject* bounce = gate->bouncableVisuals->gameObject();
    // Both bars take the same place on top of the gate and would overlap if shown together, hence
    // a separate reference to each.
    gate->positiveVisuals = Mark(bounce, "Gate Positive", {0, kGateSize.y, 0}, {2.6f, 0.2f, 0.3f}, kPositive);
    gate->negativeVisuals = Mark(bounce, "Gate Negative", {0, kGateSize.y, 0}, {2.6f, 0.2f, 0.3f}, kNegative);
    Engine::RectTransform* canvas = Canvas(bounce, {0, 1.4f, -0.15f}, {250, 160});
    const IconAndValue row = IconBesideValue(canvas, "Value", {0, 0}, 76.0f, 60);
    gate->iconImage = row.icon;
    gate->valueText = row.value;
    auto* back =
        GameObject::CreateWithTransform<Engine::RectTransform>("Back", canvas)->AddComponent<Engine::Image>();
    static_cast<Engine::RectTransform*>(back->transform())->SetSizeDelta({250, 96});
    back->raycastTarget = false;
    // Siblings are drawn in order and the panel is created last, so without this it would cover
    // the icon and the value.
    back->transform()->SetAsFirstSibling();
    gate->backImage = back;
    gate->positiveBackColor = {kPositive.r, kPositive.g, kPositive.b, 0.5f};
    gate->negativeBackColor = {kNegative.r, kNegative.g, kNegative.b, 0.5f};
}

void AddGiveGate(GameObject* root) {
    auto* gate = AddGate<SpecificGateBehavior>(root);
    Engine::RectTransform* canvas =
        Canvas(gate->bouncableVisuals->gameObject(), {0, 1.4f, -0.15f}, {240, 200});
    // The 120-unit row centred at -25 reaches up to 35, and the 50.4-unit name centred at 62
    // starts at 36.8. A larger icon or name font would make them overlap.
    const IconAndValue row = IconBesideValue(canvas, "Amount", {0, -25}, 120.0f, 48);
    gate->iconImage = row.icon;
    gate->amountText = row.value;
    gate->displayNameText = Label(canvas, "Name", {0, 62}, 36);
}

// The flag is handed straight to the behaviour: the stat and weapon boosters pass true, the
// character booster false.
template <typename Booster>
Booster* AddBooster(GameObject* root, bool applyOnObstacleDestroyed) {
    root->SetLayer(kPickupLayer);
    auto* trigger =
        root->AddComponent<Engine::SphereCollider>(kBoosterRadius, glm::vec3(0.0f, kBoosterRadius, 0.0f));
    trigger->SetIsTrigger(true);
    GameObject* visuals = GatherShapes(root, nullptr);
    auto* booster = root->AddComponent<Booster>();
    booster->boosterCollider = trigger;
    booster->visuals = RefOf(visuals);
    booster->applyOnObstacleDestroyed = applyOnObstacleDestroyed;
    booster->pickUpParticle = PickupBurst(root, Color::White);
    // On the visuals, so it shrinks away with them when the booster is taken.
    visuals->AddComponent<Engine::BlobShadow>(glm::vec2(2.0f * kBoosterRadius));
    return booster;
}

template <typename Booster>
void AddExplicitLabels(Booster* booster) {
    // This canvas hangs on the booster's own object, so scaling the visuals does not touch it. The
    // stat booster puts its canvas under the visuals instead.
    Engine::RectTransform* canvas = Canvas(booster->gameObject(), {0, 2.3f, 0}, {240, 140});
    booster->displayNameText = Label(canvas, "Name", {0, 40}, 36);
    const IconAndValue row = IconBesideValue(canvas, "Amount", {0, -28}, 84.0f, 40);
    booster->iconImage = row.icon;
    booster->amountText = row.value;
}

void AddStatBooster(GameObject* root) {
    auto* booster = AddBooster<NumericalBoosterBehavior>(root, true);
    GameObject* visuals = booster->visuals->gameObject();
    booster->positiveVisuals =
        Mark(visuals, "Booster Positive", {0, 1.05f, 0}, {0.5f, 0.12f, 0.12f}, kPositive);
    booster->negativeVisuals =
        Mark(visuals, "Booster Negative", {0, 1.05f, 0}, {0.5f, 0.12f, 0.12f}, kNegative);
    const IconAndValue row =
        IconBesideValue(Canvas(visuals, {0, 1.5f, 0}, {240, 80}), "Value", {0, 0}, 64.0f, 56);
    booster->iconImage = row.icon;
    booster->valueText = row.value;
}

void AddWeaponBooster(GameObject* root) {
    auto* booster = AddBooster<WeaponBoosterBehavior>(root, true);
    // Created after the shapes were gathered, so it sits directly under the visuals, beside the
    // bounce level, and whatever it holds shrinks with them.
    GameObject* holder = GameObject::Create("Gun Holder", booster->visuals.Get());
    holder->transform()->SetLocalPosition({0.0f, 1.1f, 0.0f});
    booster->gunHolder = RefOf(holder);
    AddExplicitLabels(booster);
}

}  // namespace

// The root must come with its shapes already made, as only children present now are gathered.
// Names are matched exactly and differ from one another, so at most one branch runs, and an
// unknown name leaves the root as it was.
void Add(GameObject* root, std::string_view templateName) {
    if (templateName == "Gate Give") AddGiveGate(root);
    if (templateName == "Gate Stat" || templateName == "Gate Money") AddStatGate(root);
    if (templateName == "Booster Character")
        AddExplicitLabels(AddBooster<ExplicitBoosterBehavior>(root, false));
    if (templateName == "Booster Weapon") AddWeaponBooster(root);
    if (templateName == "Booster Stat") AddStatBooster(root);
}

// Ties the name the gates use for their hit effect to the spark burst template. Each call appends
// an entry without looking for an earlier one, so call it once per controller.
void AddEffects(ParticlesController& particles) {
    particles.particles.push_back(std::make_shared<Particle>(std::string(GateBehavior::kHitParticle),
                                                             std::string(kSparkBurstTemplate)));
}

}  // namespace Virelo::GateParts
