// Outline operations on the outline shader's materials: the keyword and the extra pass that draw the
// outline, its width and its colour, on a material or through a renderer's property block.
#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace Engine {
class Material;
class MaterialPropertyBlock;
class Renderer;
}  // namespace Engine

namespace Virelo {

class OutlineShader {
public:
    static constexpr std::string_view kOutlineKeyword = "OUTLINE_ON";
    static constexpr std::string_view kOutlinePass = "SRPDefaultUnlit";
    static constexpr std::string_view kOutlineWidthProperty = "_OutlineWidth";
    static constexpr std::string_view kOutlineColorProperty = "_OutlineColor";

    // The keyword and the pass together, so a material never draws half an outline.
    static void SetOutline(Engine::Material& material, bool on);
    static void SetOutlineWidth(Engine::Material& material, float width);
    // Through the renderer's block: read into `block`, set, written back.
    static void SetOutlineWidth(Engine::Renderer& renderer, Engine::MaterialPropertyBlock& block,
                                float width);
    static void SetOutlineColor(Engine::Material& material, Engine::Color color);
    static void SetOutlineColor(Engine::Renderer& renderer, Engine::MaterialPropertyBlock& block,
                                Engine::Color color);
};

}  // namespace Virelo
