// What a frame gathers: only live renderers on layers the main camera shows, trails as they age, and the
// unit meshes' winding that culling and shading rely on.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/polygon_clipper.h"
#include "engine/render/shape_mesh.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/trail_renderer.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::Graphics;
using Engine::RenderFrame;
using Engine::ShapeKind;

// Checks what a frame collects for drawing, and the geometry helpers beneath it. The fixture adds
// a camera and hooks Graphics::DrawFrame into the world, so every Step leaves a fresh
// Graphics::LastFrame to inspect by its lists of shapes and trails. The mesh and clipper tests at
// the end need no world and call their functions directly.
class RenderWorldTest : public WorldTest {
protected:
    void SetUp() override {
        GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        tw().world().SetRenderHook([] { Graphics::DrawFrame(); });
    }
    // Graphics is reached through static calls, so its state would otherwise carry over into the
    // next test.
    void TearDown() override { Graphics::Reset(); }

    // Counting costs a frame: each call steps the world once before it reads the list. Changes
    // made just before the call are therefore seen, and tests that count frames must count these
    // calls too.
    size_t ShapesDrawn() {
        Step();
        return Graphics::LastFrame().shapes.size();
    }
};

TEST_F(RenderWorldTest, OnlyLiveRenderersAreDrawn) {
    auto* object = GameObject::Create("Crate");
    auto* shape = object->AddComponent<Engine::ShapeRenderer>(ShapeKind::Box);
    EXPECT_EQ(ShapesDrawn(), 1u);
    shape->SetEnabled(false);
    EXPECT_EQ(ShapesDrawn(), 0u);
    shape->SetEnabled(true);
    object->SetActive(false);
    EXPECT_EQ(ShapesDrawn(), 0u);
    object->SetActive(true);
    EXPECT_EQ(ShapesDrawn(), 1u);
    Engine::Object::Destroy(object);
    EXPECT_EQ(ShapesDrawn(), 1u) << "destroyed at the end of the frame, after it was drawn";
    EXPECT_EQ(ShapesDrawn(), 0u);
    // One frame for each of the six ShapesDrawn calls above.
    EXPECT_EQ(Graphics::Backend().framesRendered(), 6);
}

TEST_F(RenderWorldTest, TheMainCamerasCullingMaskPicksLayers) {
    auto* ui = GameObject::Create("Badge");
    ui->SetLayer(5);
    ui->AddComponent<Engine::ShapeRenderer>(ShapeKind::Quad);
    GameObject::Create("Road")->AddComponent<Engine::ShapeRenderer>(ShapeKind::RoadStrip);
    EXPECT_EQ(ShapesDrawn(), 2u);
    // The mask has one bit per layer; ~(1u << 5) clears bit 5 and leaves the other layers visible,
    // the road's among them.
    Engine::Camera::Main()->cullingMask = ~(1u << 5);
    EXPECT_EQ(ShapesDrawn(), 1u);
    EXPECT_EQ(Graphics::LastFrame().shapes[0].kind, ShapeKind::RoadStrip);
}

// Ages are counted in frames of 1/60 s against a limit of 0.09 s: five frames (0.083 s) keep a
// point, six (0.1 s) drop it.
TEST_F(RenderWorldTest, TrailsRecordMovementAndForgetPointsOlderThanTheirTime) {
    auto* object = GameObject::Create("Bullet");
    auto* trail = object->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.09f;  // between five and six frames of 1/60 s
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 4; ++i) {
        object->transform()->SetPosition({0.2f * static_cast<float>(i), 0.0f, 0.0f});
        Step();
    }
    // Moves of 0.2 record a point only once the object is 0.5 away from the last one.
    ASSERT_EQ(trail->positionCount(), 2);
    // The object went through 0, 0.2, 0.4 and 0.6; only 0.6 is at least 0.5 from the first point.
    // Index 0 holds the oldest point.
    EXPECT_FLOAT_EQ(trail->GetPosition(1).x, 0.6f);
    EXPECT_EQ(Graphics::LastFrame().trails.size(), 1u);

    trail->emitting = false;
    object->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    // After three more frames the first point is six frames old and gone, while the one at 0.6 is
    // only three frames old. Four further frames bring that one to seven.
    Step(3);
    EXPECT_EQ(trail->positionCount(), 1) << "the first point aged out; nothing new was recorded";
    Step(4);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_TRUE(Graphics::LastFrame().trails.empty());

    trail->emitting = true;
    // These frames record a starting point at x = 5 once emission is back on; the jump to 7 then
    // adds the second.
    Step(2);
    object->transform()->SetPosition({7.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(trail->positionCount(), 2);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

// Culling depends on the corner order of every triangle. The shapes are convex and centred on the
// origin, so a triangle faces outwards exactly when its normal points the same way as its centre,
// giving a positive dot product. The tall and flat sizes check that stretching does not turn any
// face round.
TEST(ShapeMesh, ClosedShapesFaceOutwardsAtAnySize) {
    for (ShapeKind kind : {ShapeKind::Box, ShapeKind::Sphere, ShapeKind::Capsule}) {
        for (const glm::vec3 size :
             {glm::vec3(1.0f), glm::vec3(0.5f, 3.0f, 0.5f), glm::vec3(2.0f, 0.4f, 1.0f)}) {
            for (const Engine::MeshTriangle& triangle : Engine::ShapeMesh::For(kind)) {
                const glm::vec3 a = Engine::ShapeMesh::Place(kind, triangle[0], size);
                const glm::vec3 b = Engine::ShapeMesh::Place(kind, triangle[1], size);
                const glm::vec3 c = Engine::ShapeMesh::Place(kind, triangle[2], size);
                const glm::vec3 normal = glm::cross(b - a, c - a);
                // A triangle without area has no direction to test.
                if (glm::length(normal) < 1e-7f) continue;  // a capsule's band at zero height
                EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f), 0.0f) << static_cast<int>(kind);
                // The size is the full extent, so half of it lies above the centre and half below.
                EXPECT_LE(std::abs(a.y), size.y * 0.5f + 1e-5f);
            }
        }
    }
}

// A plane is a normal and an offset, and a point is kept when dot(normal, point) + offset is at
// least 0; here that is z − 1 >= 0.
TEST(PolygonClipper, KeepsOnlyWhatLiesBeyondTheNearPlane) {
    const Engine::ClipPlane nearPlane{{0.0f, 0.0f, 1.0f}, -1.0f};  // z >= 1
    const std::array<Engine::ClipVertex, 3> oneBehind{
        Engine::ClipVertex{{0, 0, -1}, {0, 0}, glm::vec4(0.0f)},
        Engine::ClipVertex{{2, 0, 3}, {1, 0}, glm::vec4(1.0f)},
        Engine::ClipVertex{{-2, 0, 3}, {0, 1}, glm::vec4(1.0f)},
    };
    const auto cut = Engine::PolygonClipper::Clip(oneBehind, std::span(&nearPlane, 1));
    // Cutting off one corner leaves the two corners in front plus a new one on each cut edge, so
    // the triangle becomes a quad.
    ASSERT_EQ(cut.count, 4);
    for (int i = 0; i < cut.count; ++i)
        EXPECT_GE(cut.vertices[static_cast<size_t>(i)].position.z, 1.0f - 1e-6f);
    // The edge from z = -1 to z = 3 meets z = 1 halfway, (1 + 1) / (3 + 1) = 0.5, so a colour
    // running from 0 to 1 is 0.5 there.
    EXPECT_FLOAT_EQ(cut.vertices[0].color.r, 0.5f) << "attributes are interpolated at the cut";

    std::array<Engine::ClipVertex, 3> allBehind = oneBehind;
    for (auto& v : allBehind)
        v.position.z = -2.0f;
    EXPECT_EQ(Engine::PolygonClipper::Clip(allBehind, std::span(&nearPlane, 1)).count, 0);
}

}  // namespace
}  // namespace EngineTest
