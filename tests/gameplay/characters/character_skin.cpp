#include "character_skin.h"

#include "engine/render/shape_renderer.h"

namespace GameplayTest {

Engine::Renderer* AddSkin(Engine::GameObject* root, const std::shared_ptr<Engine::Material>& material) {
    auto* renderer = root->AddComponent<Engine::ShapeRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

}  // namespace GameplayTest
