// Camera projection round trips and known points, the aspect, and which camera is main.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/fake_screen.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::Camera;
using Engine::GameObject;

// Compares each axis on its own, so a failure names the component that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The screen is set to 540 by 960 before each test, which puts its centre at (270, 480) and its
// top edge at y = 960. Tests that check pixels rely on these numbers.
class CameraTest : public WorldTest {
protected:
    void SetUp() override { tw().platform().screen->SetSize(540, 960); }

    // With the default arguments the camera sits at the origin and looks along +Z.
    Camera* Make(glm::vec3 position = glm::vec3(0.0f), glm::vec3 euler = glm::vec3(0.0f)) {
        auto* object = GameObject::Create("Camera");
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PointsStraightAheadLandOnTheScreenCentreAtTheirDistance) {
    Camera* camera = Make({1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f});  // looking along +X
    // The point is 11 - 1 = 10 units ahead, and the z of a screen point carries that distance in
    // world units, not a normalized depth.
    ExpectNear(camera->WorldToScreenPoint({11.0f, 2.0f, 3.0f}), {270.0f, 480.0f, 10.0f}, 1e-3f);

    // Up on the screen is world up; the camera's right (world -Z here) is screen right.
    const glm::vec3 upAndRight = camera->WorldToScreenPoint({11.0f, 3.0f, 2.0f});
    EXPECT_GT(upAndRight.x, 270.0f);
    EXPECT_GT(upAndRight.y, 480.0f);
}

TEST_F(CameraTest, TheTopEdgeOfTheFieldOfViewIsTheTopOfTheScreen) {
    Camera* camera = Make();
    camera->fieldOfView = 90.0f;  // tan(45) = 1: at distance 4 the view is 8 tall
    // Half the view height at distance 4 is 4 * tan(45) = 4, so a point 4 units up lies exactly on
    // the top edge.
    ExpectNear(camera->WorldToScreenPoint({0.0f, 4.0f, 4.0f}), {270.0f, 960.0f, 4.0f}, 1e-2f);
    camera->orthographic = true;
    camera->orthographicSize = 2.0f;
    // The orthographic size is half the view height, so y = -2 is the bottom edge, and the
    // distance of 7 does not change that.
    ExpectNear(camera->WorldToScreenPoint({0.0f, -2.0f, 7.0f}), {270.0f, 0.0f, 7.0f}, 1e-2f);
}

// One camera pose and a world point in front of it; name becomes the suffix of the test's name.
struct RoundTripCase {
    const char* name;
    bool orthographic;
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec3 world;
};

class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTrip, ScreenPointsAndRaysLeadBackToTheWorldPoint) {
    const RoundTripCase& c = GetParam();
    Camera* camera = Make(c.position, c.euler);
    camera->orthographic = c.orthographic;
    camera->orthographicSize = 6.0f;

    const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
    ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 1e-3f);
    const glm::vec3 viewport = camera->WorldToViewportPoint(c.world);
    ExpectNear(camera->ViewportToWorldPoint(viewport), c.world, 1e-3f);
    // Viewport x and y run from 0 to 1 across the screen, so scaling by its size gives pixels. The
    // factor for z is 1 because both forms carry the same distance.
    ExpectNear(viewport * glm::vec3(540.0f, 960.0f, 1.0f), screen, 1e-2f);

    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // With a unit direction the dot product is the distance along the ray to the point nearest
    // c.world. It must be positive, so the point is not behind the origin, and GetPoint lands on
    // c.world only if the ray passes through it.
    const float along = glm::dot(c.world - ray.origin, ray.direction);
    EXPECT_GT(along, 0.0f);
    ExpectNear(ray.GetPoint(along), c.world, 1e-3f);
    // The ray starts on the near plane.
    EXPECT_NEAR(glm::dot(ray.origin - camera->transform()->position(), camera->transform()->forward()),
                camera->nearClipPlane, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Views, CameraRoundTrip,
    ::testing::Values(RoundTripCase{"PerspectiveAhead", false, {0, 0, 0}, {0, 0, 0}, {0.3f, -1.2f, 8.0f}},
                      RoundTripCase{"PerspectiveTilted", false, {0, 6, -9}, {25, 10, 0}, {2.0f, 0.0f, 7.0f}},
                      RoundTripCase{
                          "PerspectiveRolled", false, {1, 1, 1}, {-10, 200, 30}, {-3.0f, 2.0f, -6.0f}},
                      RoundTripCase{"OrthographicAhead", true, {0, 0, 0}, {0, 0, 0}, {4.0f, -2.0f, 3.0f}},
                      RoundTripCase{"OrthographicTilted", true, {0, 10, 0}, {90, 0, 0}, {1.0f, 0.0f, -2.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, AspectFollowsTheScreenUntilOverridden) {
    Camera* camera = Make();
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
    // The camera already exists here, so the aspect must be worked out from the current screen and
    // not fixed at creation.
    tw().platform().screen->SetSize(1000, 500);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(camera->pixelWidth(), 1000);

    camera->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // A refused value keeps the override of 1; it does not fall back to the screen's 2.
    camera->SetAspect(0.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "Aspect 0 refused"));
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, MainIsTheDeepestLiveMainCameraThenTheMostRecentlyEnabled) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* game = Make();
    Camera* overlay = Make();
    overlay->isMainCamera = false;
    // At depth 50 the overlay would win every comparison below, which shows that cameras not
    // marked as main are left out before depth counts.
    overlay->depth = 50.0f;
    EXPECT_EQ(Camera::Main(), game);

    Camera* loading = Make();
    loading->depth = 10.0f;
    EXPECT_EQ(Camera::Main(), loading) << "the loading camera is deeper";
    // Deactivating the object is enough to take its camera out of the choice, though the component
    // itself was not disabled.
    loading->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), game);

    Camera* other = Make();  // same depth as the game camera, enabled later
    EXPECT_EQ(Camera::Main(), other);
    // Toggling moves the game camera ahead of the other one, so ties follow the latest enabling
    // and not the order of creation.
    game->SetEnabled(false);
    game->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), game) << "re-enabled most recently";

    Engine::Object::Destroy(game->gameObject());
    // The destruction takes effect with the step. Of the rest, loading is inactive and overlay is
    // not a main camera, so other remains.
    Step();
    EXPECT_EQ(Camera::Main(), other);
}

}  // namespace
}  // namespace EngineTest
