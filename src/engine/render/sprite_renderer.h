// Draws a named picture at its object, facing the camera (billboard), size in world units, tinted by
// colour. The picture comes from the backend's texture cache by name; a missing one shows a placeholder.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace Engine {

class SpriteRenderer : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer, "Engine.SpriteRenderer")
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite, glm::vec2 size = glm::vec2(1.0f))
        : sprite(std::move(sprite)), size(size) {}

    std::string sprite;
    glm::vec2 size{1.0f};
    Color color = Color::White;

    void Emit(RenderFrame& frame) override;
};

}  // namespace Engine
