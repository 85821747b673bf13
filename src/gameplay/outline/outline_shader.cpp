/*
 * Switches and styles the outline. The material overloads write to the material itself, so they
 * show on everything drawn with it, while the renderer overloads go through that renderer's
 * property block and leave the material alone.
 */
#include "gameplay/outline/outline_shader.h"

#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"

namespace Virelo {

void OutlineShader::SetOutline(Engine::Material& material, bool on) {
    if (on) {
        material.EnableKeyword(kOutlineKeyword);
    } else {
        material.DisableKeyword(kOutlineKeyword);
    }
    material.SetShaderPassEnabled(kOutlinePass, on);
}

void OutlineShader::SetOutlineWidth(Engine::Material& material, float width) {
    material.SetFloat(kOutlineWidthProperty, width);
}

void OutlineShader::SetOutlineWidth(Engine::Renderer& renderer, Engine::MaterialPropertyBlock& block,
                                    float width) {
    // Starting from the renderer's current block keeps its other overrides when the block is
    // written back.
    renderer.GetPropertyBlock(block);
    block.SetFloat(kOutlineWidthProperty, width);
    renderer.SetPropertyBlock(block);
}

void OutlineShader::SetOutlineColor(Engine::Material& material, Engine::Color color) {
    material.SetColor(kOutlineColorProperty, color);
}

void OutlineShader::SetOutlineColor(Engine::Renderer& renderer, Engine::MaterialPropertyBlock& block,
                                    Engine::Color color) {
    // Read first for the same reason: a width set earlier survives the colour change.
    renderer.GetPropertyBlock(block);
    block.SetColor(kOutlineColorProperty, color);
    renderer.SetPropertyBlock(block);
}

}  // namespace Virelo
