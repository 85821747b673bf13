// Materials: properties and keywords, sharing, and the renderer's own copy made on first use.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/material_property_block.h"
#include "engine/render/render_frame.h"
#include "engine/render/shape_renderer.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::Color;
using Engine::Material;

TEST(Material, NamedColoursFloatsAndKeywords) {
    Material material("Body", Color::Red);
    EXPECT_EQ(material.color(), Color::Red);
    // An unset colour reads as black, so only HasColor tells it apart from one set to black.
    EXPECT_FALSE(material.HasColor(Material::kEmissionColor));
    EXPECT_EQ(material.GetColor(Material::kEmissionColor), Color::Black);

    material.SetColor(Material::kEmissionColor, Color::Yellow);
    material.SetColor(Material::kEmissionColor, Color::Green);
    // Reads through the literal name to show that the constant stands for the same property, and
    // that the second write replaced the first.
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Green);
    material.SetFloat("_Metallic", 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Metallic"), 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.0f);

    material.EnableKeyword("_EMISSION");
    material.EnableKeyword("_EMISSION");
    EXPECT_TRUE(material.IsKeywordEnabled("_EMISSION"));
    material.DisableKeyword("_EMISSION");
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION")) << "enabled twice, disabled once: off";
}

class RendererMaterial : public WorldTest {
protected:
    // Passing the same pointer to several calls makes their renderers share one material; null
    // leaves the renderer without one.
    Engine::ShapeRenderer* Make(const std::shared_ptr<Material>& material) {
        auto* renderer = Engine::GameObject::Create("Soldier")->AddComponent<Engine::ShapeRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
};

TEST_F(RendererMaterial, OneRenderersOwnMaterialLeavesTheSquadsSharedOneAlone) {
    const auto squad = Material::Create("Squad", Color::Blue);
    auto* hit = Make(squad);
    auto* other = Make(squad);

    // The first call to material() copies the shared material and gives the copy to this renderer,
    // so both writes below reach only the copy. Code that merely reads should use
    // sharedMaterial(), which makes no copy.
    Material* own = hit->material();
    own->SetColor(Material::kEmissionColor, Color::White);
    own->SetColor(Color::Red);

    EXPECT_EQ(hit->material(), own) << "the copy is made once";
    EXPECT_TRUE(hit->HasOwnMaterial());
    // Once the copy exists, sharedMaterial() on this renderer returns it and no longer the
    // squad's.
    EXPECT_EQ(hit->sharedMaterial().get(), own);
    EXPECT_EQ(squad->color(), Color::Blue);
    EXPECT_FALSE(squad->HasColor(Material::kEmissionColor));
    EXPECT_EQ(other->sharedMaterial(), squad);
    EXPECT_FALSE(other->HasOwnMaterial());
    EXPECT_EQ(own->name(), "Squad");
}

TEST_F(RendererMaterial, ASharedMaterialOutlivesTheObjectsThatShowedIt) {
    // A weak pointer watches the material without keeping it alive. When the inner block ends, the
    // local reference is gone and the renderer's is the one that remains.
    std::weak_ptr<Material> watch;
    {
        const auto material = Material::Create("Crate", Color::Yellow);
        watch = material;
        Engine::Object::Destroy(Make(material)->gameObject());
    }
    ASSERT_FALSE(watch.expired()) << "the renderer still holds it until the end of the frame";
    // Takes a reference before the step releases the renderer's. The use count of 1 afterwards
    // shows that the destroyed object let go of the material while its contents stayed intact.
    const std::shared_ptr<Material> kept = watch.lock();
    Step();
    EXPECT_EQ(kept->color(), Color::Yellow);
    EXPECT_EQ(kept.use_count(), 1);
}

TEST_F(RendererMaterial, WithoutASharedMaterialTheOwnOneStartsWhite) {
    auto* renderer = Make(nullptr);
    EXPECT_EQ(renderer->material()->color(), Color::White);
    renderer->SetSharedMaterial(Material::Create("Fresh", Color::Green));
    EXPECT_FALSE(renderer->HasOwnMaterial()) << "a new shared material replaces the own copy";
    // Asking for material() again copies the new shared one, so the colour is green and nothing of
    // the white copy survives.
    EXPECT_EQ(renderer->material()->color(), Color::Green);
}

TEST_F(RendererMaterial, APropertyBlockDrawsOverTheSharedMaterialForOneRendererOnly) {
    const auto squad = Material::Create("Squad", Color::Blue);
    squad->SetColor(Material::kEmissionColor, Color::Green);
    auto* flashed = Make(squad);
    auto* other = Make(squad);

    Engine::MaterialPropertyBlock block;
    // Fills the block with what the renderer has now, here nothing. Reading, changing and setting
    // it back keeps overrides that were set earlier.
    flashed->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetColor(Material::kEmissionColor, Color::White);
    flashed->SetPropertyBlock(block);

    Engine::RenderFrame frame;
    // Shapes are added in the order of the Emit calls, so index 0 is the flashed renderer and
    // index 1 the other.
    flashed->Emit(frame);
    other->Emit(frame);
    ASSERT_EQ(frame.shapes.size(), 2u);
    EXPECT_EQ(frame.shapes[0].emission, Color::White);
    EXPECT_EQ(frame.shapes[0].color, Color::Blue) << "what the block leaves unset comes from the material";
    EXPECT_EQ(frame.shapes[1].emission, Color::Green);
    // Unlike material(), a property block makes no copy: the renderer still uses the squad's
    // material, whose emission stays green.
    EXPECT_FALSE(flashed->HasOwnMaterial());
    EXPECT_EQ(squad->GetColor(Material::kEmissionColor), Color::Green);

    flashed->SetPropertyBlock(Engine::MaterialPropertyBlock{});
    EXPECT_FALSE(flashed->HasPropertyBlock()) << "an empty block removes it";
}

}  // namespace
}  // namespace EngineTest
