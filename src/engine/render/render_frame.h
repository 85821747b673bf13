// Everything a backend needs to draw one frame, as plain data: the view, the lighting, what the world's
// renderers emitted this frame, and the UI quads on top. Renderers append to it (see Renderer::Emit);
// the frame is rebuilt every frame into the same vectors, so their capacity is reused. Names and spans in
// it point into the renderers and are valid only while the frame is drawn.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/platform/screen_metrics.h"
#include "engine/render/camera_view.h"

namespace Engine {

class UiDrawList;

// RoadStrip and GroundDisc lie flat on the ground and are drawn as the ground layer, beneath what stands.
enum class ShapeKind { Box, Capsule, Sphere, Quad, RoadStrip, GroundDisc };

// One directional light plus ambient: a face gets colour x (ambient + diffuse x max(0, n . -direction)).
struct Lighting {
    glm::vec3 direction{0.3f, -0.8f, 0.5f};  // the way the light travels; need not be unit length
    float ambient = 0.45f;
    float diffuse = 0.55f;
};

struct ShapeDraw {
    ShapeKind kind = ShapeKind::Box;
    glm::mat4 localToWorld{
        1.0f};  // the object's matrix; size is applied separately (capsule caps stay round)
    glm::vec3 size{1.0f};
    Color color = Color::White;
    Color emission = Color::Clear;  // added after shading (hit flashes)
};

// A camera-facing picture in the world.
struct SpriteDraw {
    glm::vec3 position{0.0f};
    glm::vec2 size{1.0f};
    Color color = Color::White;
    std::string_view sprite;  // looked up in the backend's texture cache
};

struct TrailPoint {
    glm::vec3 position{0.0f};
    float alpha = 1.0f;  // fades towards the tail
};

// A camera-facing ribbon through frame.trailPoints[first, first + count).
struct TrailDraw {
    size_t first = 0;
    size_t count = 0;
    float width = 0.1f;
    Color color = Color::White;
};

struct RenderFrame {
    ScreenSize size{540, 960};  // logical pixels
    // The screen's safe area (origin bottom-left, y up); a window shades what lies outside it, where a
    // phone has its notch and rounded corners. Empty: all of the screen is safe.
    ScreenRect safeArea{};
    Color clearColor = Color::Black;
    std::optional<CameraView> camera;  // none: only the clear colour and the UI are drawn
    Lighting lighting;
    std::vector<ShapeDraw> shapes;
    std::vector<SpriteDraw> sprites;
    std::vector<TrailDraw> trails;
    std::vector<TrailPoint> trailPoints;
    const UiDrawList* ui = nullptr;  // drawn after the world, in list order

    void ClearDraws() {
        shapes.clear();
        sprites.clear();
        trails.clear();
        trailPoints.clear();
    }
};

}  // namespace Engine
