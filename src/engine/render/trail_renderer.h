// Leaves a fading ribbon behind its object. In LateUpdate, while emitting, it records the object's world
// position whenever it has moved at least minVertexDistance since the last point; every point lives for
// `time` seconds of scaled time and then drops off the tail. Not emitting stops recording only: the points
// already made keep ageing out. Points are kept oldest first in a deque (append at the head, drop at the
// tail). The ribbon is drawn through the points and the object's current position, camera-facing, `width`
// wide, fading from opaque at the head to clear at the tail.
#pragma once

#include <deque>
#include <glm/vec3.hpp>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace Engine {

class TrailRenderer : public Renderer {
    ENGINE_COMPONENT(TrailRenderer, "Engine.TrailRenderer")
public:
    float time = 0.5f;  // seconds each point lives
    float width = 0.1f;
    float minVertexDistance = 0.05f;
    bool emitting = true;
    Color color = Color::White;

    // Forgets every point at once (after a teleport, so no streak crosses the screen).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; index must be below positionCount().
    glm::vec3 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)).position; }

    void LateUpdate() override;
    void Emit(RenderFrame& frame) override;

private:
    struct Point {
        glm::vec3 position;
        double bornAt;
    };
    void DropExpired(double now);

    std::deque<Point> points_;
};

}  // namespace Engine
