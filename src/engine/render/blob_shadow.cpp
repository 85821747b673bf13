/*
 * Turns the object's world matrix into at most one ground disc per call, with the height above the
 * ground reduced to a rise from 0 to 1 that drives both the narrowing and the fade.
 */
#include "engine/render/blob_shadow.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/transform.h"
#include "engine/render/render_frame.h"

namespace Engine {

void BlobShadow::Emit(RenderFrame& frame) {
    const glm::mat4 world = transform()->localToWorldMatrix();
    const glm::vec3 at(world[3]);
    const float rise = std::clamp((at.y - groundHeight) / kFadeHeight, 0.0f, 1.0f);
    // An object below the ground clamps to rise 0 and keeps its full shadow.
    if (rise >= 1.0f) return;
    // The heading is the object's forward laid flat; an object facing straight up or down keeps its right.
    const glm::vec3 forward(world[2].x, 0.0f, world[2].z);
    const glm::vec3 right(world[0].x, 0.0f, world[0].z);
    glm::vec3 along(0.0f, 0.0f, 1.0f);
    if (glm::length(forward) > 1e-4f) {
        along = glm::normalize(forward);
    } else if (glm::length(right) > 1e-4f) {
        const glm::vec3 r = glm::normalize(right);
        // A quarter turn of right: (1, 0, 0) gives (0, 0, 1), and the cross product below then
        // yields right again.
        along = {-r.z, 0.0f, r.x};
    }
    const glm::vec3 across = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), along);
    const glm::mat4 ground(glm::vec4(across, 0.0f), glm::vec4(0.0f, 1.0f, 0.0f, 0.0f), glm::vec4(along, 0.0f),
                           glm::vec4(at.x, groundHeight + kLift, at.z, 1.0f));
    // With the ground at 0 and the object at y 2, rise is 0.5: the disc keeps 0.75 of its size and
    // half its alpha.
    const float narrowing = 1.0f - 0.5f * rise;
    const glm::vec3 scaled{size.x * glm::length(glm::vec3(world[0])) * narrowing, 0.0f,
                           size.y * glm::length(glm::vec3(world[2])) * narrowing};
    Color shade = color;
    shade.a *= 1.0f - rise;
    frame.shapes.push_back(ShapeDraw{ShapeKind::GroundDisc, ground, scaled, shade, Color::Clear});
}

}  // namespace Engine
