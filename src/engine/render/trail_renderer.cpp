/*
 * LateUpdate ages and extends the list of points, and Emit turns it into a run of TrailPoints in
 * the frame. A TrailDraw refers to its run by first index and count, so a trail's points must stay
 * contiguous in the frame's list.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/render/render_frame.h"
#include "engine/time/time.h"

namespace Engine {

void TrailRenderer::LateUpdate() {
    const double now = Time::CurrentTimeAsDouble();
    DropExpired(now);
    if (!emitting) return;
    const glm::vec3 here = transform()->position();
    if (!points_.empty() && glm::distance(points_.back().position, here) < minVertexDistance) return;
    points_.push_back(Point{here, now});
}

void TrailRenderer::DropExpired(double now) {
    // The oldest point is at the front, so the loop can stop at the first one still alive.
    while (!points_.empty() && now - points_.front().bornAt >= static_cast<double>(time))
        points_.pop_front();
}

void TrailRenderer::Emit(RenderFrame& frame) {
    if (points_.empty() || time <= 0.0f) return;
    const double now = Time::CurrentTimeAsDouble();
    TrailDraw draw{frame.trailPoints.size(), 0, width, color};
    for (const Point& point : points_) {
        // With a time of 0.5, a point 0.2 seconds old has age 0.4 and opacity 0.6.
        const float age = static_cast<float>((now - point.bornAt) / static_cast<double>(time));
        frame.trailPoints.push_back(TrailPoint{point.position, std::clamp(1.0f - age, 0.0f, 1.0f)});
    }
    const glm::vec3 head = transform()->position();
    // Joins the ribbon to the object between recorded points, unless it still sits exactly on the
    // last one.
    if (emitting && glm::distance(points_.back().position, head) > 0.0f)
        frame.trailPoints.push_back(TrailPoint{head, 1.0f});
    draw.count = frame.trailPoints.size() - draw.first;
    // A single point makes no ribbon, so it is taken back out of the shared list.
    if (draw.count < 2) {
        frame.trailPoints.resize(draw.first);
        return;
    }
    frame.trails.push_back(draw);
}

}  // namespace Engine
