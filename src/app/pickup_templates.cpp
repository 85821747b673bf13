// Each currency pickup is its currency's icon standing upright on the road, half a unit across, so coins
// and cash tell apart at a glance; the heal pickup is a small pink ball.
#include "app/pickup_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/drops/heal_drop_behaviour.h"
#include "gameplay/drops/item_drop_behaviour.h"

namespace Virelo {
namespace {

constexpr float kPickupSize = 0.5f;
// Wider than the look: the heal ball's radius is 0.25, so the trigger reaches 0.15 beyond it on
// every side.
constexpr float kTriggerRadius = 0.4f;
constexpr int kPickupLayer = 12;  // "Pickup" in assets/physics.json

// Shared by both kinds of pickup. The behaviour type needs a triggerRef field that accepts the
// sphere collider, and the trigger is centred at half the pickup's height, not at the root on the
// ground.
template <typename Behaviour>
void AddPickupBehaviour(Engine::GameObject* root) {
    root->SetLayer(kPickupLayer);
    auto* trigger =
        root->AddComponent<Engine::SphereCollider>(kTriggerRadius, glm::vec3(0.0f, kPickupSize / 2, 0.0f));
    trigger->SetIsTrigger(true);
    root->AddComponent<Behaviour>()->triggerRef = trigger;
}

void RegisterCurrencyPickup(std::string_view name, const char* icon) {
    if (Engine::TemplateLibrary::Has(name)) return;
    // The lambda keeps the icon as a bare pointer and may run long after this call, so the text
    // has to outlive the template; the string literals passed below do.
    Engine::TemplateLibrary::Register(std::string(name), [icon](Engine::GameObject* root) {
        root->AddComponent<Engine::SpriteRenderer>(icon, glm::vec2(kPickupSize));
        AddPickupBehaviour<ItemDropBehaviour>(root);
    });
}

void RegisterHealPickup() {
    if (Engine::TemplateLibrary::Has(kHealPickupTemplate)) return;
    Engine::TemplateLibrary::Register(std::string(kHealPickupTemplate), [](Engine::GameObject* root) {
        const std::string name(kHealPickupTemplate);
        Engine::GameObject* shape = Engine::GameObject::Create(name + " Shape", root->transform());
        // The ball is a child raised by half its size, 0.25, so it rests on the ground while the
        // root, which the drop code places, stays at ground level.
        shape->transform()->SetLocalPosition(glm::vec3(0.0f, kPickupSize / 2, 0.0f));
        auto* renderer =
            shape->AddComponent<Engine::ShapeRenderer>(Engine::ShapeKind::Sphere, glm::vec3(kPickupSize));
        renderer->SetSharedMaterial(Engine::Material::Create(name, Engine::Color{0.95f, 0.30f, 0.45f, 1.0f}));
        AddPickupBehaviour<HealDropBehaviour>(root);
    });
}

}  // namespace

void RegisterPickupTemplates() {
    RegisterCurrencyPickup(kMoneyPickupTemplate, "icon_coin");
    RegisterCurrencyPickup(kRewardPointsPickupTemplate, "icon_cash");
    RegisterHealPickup();
}

}  // namespace Virelo
