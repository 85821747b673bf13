/*
 * Builds the reusable parts of a test body directly on the object passed in: a renderer drawing
 * the caller's material, and health wired to a bar made of child objects. Both functions return
 * the component they add, so the caller can link it to its own.
 */
#include "character_skin.h"

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gameplay/characters/healthbar_behaviour.h"

namespace GameplayTest {

Engine::Renderer* AddSkin(Engine::GameObject* root, const std::shared_ptr<Engine::Material>& material) {
    auto* renderer = root->AddComponent<Engine::ShapeRenderer>();
    // Set as shared: bodies given the same material start out drawing from one object.
    renderer->SetSharedMaterial(material);
    return renderer;
}

Virelo::HealthBehavior* AddHealthWithBar(Engine::GameObject* root) {
    auto* health = root->AddComponent<Virelo::HealthBehavior>();
    Engine::GameObject* barObject = Engine::GameObject::Create("Bar", root);
    auto* bar = barObject->AddComponent<Virelo::HealthbarBehaviour>();
    bar->healthBarTransform = Engine::Ref<Engine::Transform>(barObject, barObject->transform());
    bar->healthBarCanvasGroup = barObject->AddComponent<Engine::CanvasGroup>();
    bar->healthFillImage = Engine::GameObject::Create("Fill", barObject)->AddComponent<Engine::Image>();
    bar->maskFillImage = Engine::GameObject::Create("Mask", barObject)->AddComponent<Engine::Image>();
    health->healthbar = bar;
    return health;
}

}  // namespace GameplayTest
