/*
 * Checks the outline settings along two routes: written straight into a material, and written
 * through a renderer's property block. The first test reads the values back from the material. The
 * second reads the block back from the renderer, to see that the new values are added to the old
 * ones and that the material is left alone.
 */
#include "gameplay/outline/outline_shader.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/shape_renderer.h"
#include "support/test_world.h"

namespace GameplayTest {
namespace {

using Virelo::OutlineShader;

TEST(OutlineShader, TheOutlineKeywordAndPassSwitchTogether) {
    Engine::Material material;
    EXPECT_TRUE(material.GetShaderPassEnabled("SRPDefaultUnlit"));
    OutlineShader::SetOutline(material, false);
    EXPECT_FALSE(material.IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_FALSE(material.GetShaderPassEnabled("SRPDefaultUnlit"));
    OutlineShader::SetOutline(material, true);
    EXPECT_TRUE(material.IsKeywordEnabled("OUTLINE_ON"));
    EXPECT_TRUE(material.GetShaderPassEnabled("SRPDefaultUnlit"));
    OutlineShader::SetOutlineWidth(material, 0.02f);
    OutlineShader::SetOutlineColor(material, Engine::Color::Red);
    EXPECT_FLOAT_EQ(material.GetFloat("_OutlineWidth"), 0.02f);
    EXPECT_EQ(material.GetColor("_OutlineColor"), Engine::Color::Red);
}

class OutlineShaderBlock : public EngineTest::WorldTest {};

TEST_F(OutlineShaderBlock, TheRendererFormsWriteIntoItsBlockAndKeepWhatItHeld) {
    auto* renderer = Engine::GameObject::Create("Box")->AddComponent<Engine::ShapeRenderer>();
    // A colour already in the renderer's block stands for another effect that the outline calls
    // must not wipe out.
    Engine::MaterialPropertyBlock flash;
    flash.SetColor("_Color", Engine::Color::White);
    renderer->SetPropertyBlock(flash);

    Engine::MaterialPropertyBlock scratch;
    // The scratch block starts dirty on purpose: _Stale would reach the renderer if the calls did
    // not refill scratch from the renderer's block first.
    scratch.SetFloat("_Stale", 1.0f);
    OutlineShader::SetOutlineWidth(*renderer, scratch, 0.05f);
    OutlineShader::SetOutlineColor(*renderer, scratch, Engine::Color::Green);

    Engine::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_OutlineWidth"), 0.05f);
    EXPECT_EQ(read.GetColor("_OutlineColor"), Engine::Color::Green);
    EXPECT_EQ(read.GetColor("_Color"), Engine::Color::White);
    EXPECT_FALSE(read.HasFloat("_Stale"));
    // Either no material is set or it lacks the width, so the value lives in the block alone.
    EXPECT_TRUE(renderer->sharedMaterial() == nullptr ||
                !renderer->sharedMaterial()->HasFloat("_OutlineWidth"));
}

}  // namespace
}  // namespace GameplayTest
