/*
 * Appends one ShapeDraw per call, built from the transform, size and material values at that
 * moment.
 */
#include "engine/render/shape_renderer.h"

#include "engine/core/transform.h"

namespace Engine {

void ShapeRenderer::Emit(RenderFrame& frame) {
    frame.shapes.push_back(
        ShapeDraw{kind, transform()->localToWorldMatrix(), size, MaterialColor(), MaterialEmission()});
}

}  // namespace Engine
