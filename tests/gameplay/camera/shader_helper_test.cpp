/*
 * Checks outline settings written two ways: straight onto a material, and onto one renderer
 * through a property block that the caller lends as scratch space. The first test needs no world;
 * the second builds one because the block belongs to a renderer component.
 */
#include "gameplay/camera/shader_helper.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/shape_renderer.h"
#include "support/test_world.h"

namespace GameplayTest {
namespace {

using Virelo::ShaderHelper;

TEST(ShaderHelper, TheOutlineKeywordAndPassSwitchTogether) {
    Engine::Material material;
    // A new material already has the pass on, so the false read below can only come from
    // SetOutline.
    EXPECT_TRUE(material.GetShaderPassEnabled("SRPDefaultUnlit"));
    ShaderHelper::SetOutline(material, false);
    EXPECT_FALSE(material.IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_FALSE(material.GetShaderPassEnabled("SRPDefaultUnlit"));
    ShaderHelper::SetOutline(material, true);
    EXPECT_TRUE(material.IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_TRUE(material.GetShaderPassEnabled("SRPDefaultUnlit"));
    ShaderHelper::SetOutlineWidth(material, 0.02f);
    ShaderHelper::SetOutlineColor(material, Engine::Color::Red);
    EXPECT_FLOAT_EQ(material.GetFloat("_OutlineWidth"), 0.02f);
    EXPECT_EQ(material.GetColor("_OutlineColor"), Engine::Color::Red);
}

class ShaderHelperBlock : public EngineTest::WorldTest {};

TEST_F(ShaderHelperBlock, TheRendererFormsWriteIntoItsBlockAndKeepWhatItHeld) {
    auto* renderer = Engine::GameObject::Create("Box")->AddComponent<Engine::ShapeRenderer>();
    Engine::MaterialPropertyBlock flash;
    flash.SetColor("_Color", Engine::Color::White);
    renderer->SetPropertyBlock(flash);

    Engine::MaterialPropertyBlock scratch;
    // The scratch block starts dirty: _Stale must not reach the renderer, while the _Color the
    // renderer already held must survive both calls.
    scratch.SetFloat("_Stale", 1.0f);
    ShaderHelper::SetOutlineWidth(*renderer, scratch, 0.05f);
    ShaderHelper::SetOutlineColor(*renderer, scratch, Engine::Color::Green);

    Engine::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_OutlineWidth"), 0.05f);
    EXPECT_EQ(read.GetColor("_OutlineColor"), Engine::Color::Green);
    EXPECT_EQ(read.GetColor("_Color"), Engine::Color::White);
    EXPECT_FALSE(read.HasFloat("_Stale"));
    // No material is assigned here, so null passes; if there is one, a width on it would spread to
    // whatever shares it.
    EXPECT_TRUE(renderer->sharedMaterial() == nullptr ||
                !renderer->sharedMaterial()->HasFloat("_OutlineWidth"));
}

}  // namespace
}  // namespace GameplayTest
