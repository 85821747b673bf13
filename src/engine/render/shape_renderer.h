// Draws one simple solid at its object: a box, capsule, sphere, quad, road strip or ground disc, of a given
// size in the object's local space, in its material's colour with flat shading. Sizes: a box spans size on
// each axis; a sphere's diameters are size; a capsule is size.y tall with round caps as wide as size.x and
// size.z; a quad stands in the XY plane facing -Z (size.x by size.y); a road strip lies in the XZ plane
// (size.x wide, size.z long) and is drawn beneath everything else, as is a ground disc (diameters size.x and
// size.z).
#pragma once

#include <glm/vec3.hpp>

#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"

namespace Engine {

class ShapeRenderer : public Renderer {
    ENGINE_COMPONENT(ShapeRenderer, "Engine.ShapeRenderer")
public:
    ShapeRenderer() = default;
    explicit ShapeRenderer(ShapeKind kind, glm::vec3 size = glm::vec3(1.0f)) : kind(kind), size(size) {}

    ShapeKind kind = ShapeKind::Box;
    glm::vec3 size{1.0f};

    void Emit(RenderFrame& frame) override;
};

}  // namespace Engine
