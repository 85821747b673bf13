// The ground under a whole run, in both movement modes: at the start, half way to the finish, on the bonus
// stage and at the chest, every point of the screen from its bottom edge up (corners included) looks down
// onto a flat ground strip through the game's real camera, the bottom edge's middle onto the road itself,
// and every road object stands on ground, those in view on the road, the bonus stage's on its own floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/render/shape_renderer.h"
#include "gameplay/camera/ground_under_camera.h"
#include "gameplay/finish/bonus_stage_behavior.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/squad/player_behavior.h"
#include "level_play_test.h"

namespace Virelo {
namespace {

// What the coverage test needs from one strip, copied at a single moment. The matrix does not
// follow the strip, so a list must be taken again after the world has stepped.
struct Strip {
    glm::mat4 worldToLocal;
    glm::vec2 half;                   // x, z
    bool road;                        // a road piece or a stage floor, not the land beside the road
    const BonusStageBehavior* stage;  // the bonus stage it floors, if any
};

// Collects the strips among the renderers registered at this moment and skips every other shape
// and renderer kind.
std::vector<Strip> LiveStrips() {
    std::vector<Strip> strips;
    for (Engine::Renderer* renderer : Engine::RenderWorld::Instance().renderers()) {
        const auto* shape = dynamic_cast<const Engine::ShapeRenderer*>(renderer);
        if (shape == nullptr || shape->kind != Engine::ShapeKind::RoadStrip) continue;
        // The land is told from the road only by this component on the same object; any other
        // strip counts as road.
        const bool land = shape->gameObject()->GetComponent<GroundUnderCamera>() != nullptr;
        strips.push_back(Strip{shape->transform()->worldToLocalMatrix(),
                               glm::vec2(shape->size.x, shape->size.z) * 0.5f, !land,
                               shape->gameObject()->GetComponentInParent<BonusStageBehavior>()});
    }
    return strips;
}

// Road only: on a road piece or a floor; a stage: on that stage's own floor.
bool Covered(const std::vector<Strip>& strips, const glm::vec3& point, bool roadOnly,
             const BonusStageBehavior* stage = nullptr) {
    // One strip that passes both filters and holds the point is enough, so strips may overlap. A
    // gap between two neighbours is found because neither contains the point.
    for (const Strip& strip : strips) {
        if (roadOnly && !strip.road) continue;
        if (stage != nullptr && strip.stage != stage) continue;
        // Working in the strip's own frame takes care of its position, rotation and scale. Only x
        // and z are compared, so height plays no part. A strip of size 10 by 40 has half (5, 20):
        // local x 5 and z -20 still count as covered, x 5.1 does not.
        const glm::vec4 local = strip.worldToLocal * glm::vec4(point, 1.0f);
        if (std::abs(local.x) <= strip.half.x && std::abs(local.z) <= strip.half.y) return true;
    }
    return false;
}

std::string Describe(const glm::vec3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
}

// The test's parameter: index is passed to Play, mode is what that level must turn out to use, and
// name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores.
struct Level {
    int index;
    MovementModeType mode;
    const char* name;
};

// LevelPlayTest already is a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class GroundCoverTest : public LevelPlayTest, public ::testing::WithParamInterface<Level> {
protected:
    // Casts rays through a grid of 6 by 5 screen points, finds where each meets the plane y = 0
    // and asks for a strip there.
    void ExpectGroundInView(const std::string& when) {
        const Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const std::vector<Strip> strips = LiveStrips();
        const auto width = static_cast<float>(camera->pixelWidth());
        const auto height = static_cast<float>(camera->pixelHeight());
        int looked = 0;
        for (const float v : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            for (const float u : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                const Engine::Ray ray = camera->ScreenPointToRay({u * width, v * height, 0.0f});
                // Such a ray never meets the ground ahead of the camera. Skipping it also keeps
                // the next line from dividing by zero when the ray is level.
                if (ray.direction.y >= 0.0f) continue;  // above the horizon
                // The distance at which the ray's height reaches 0: from a height of 10 with
                // direction y -0.5 it is 20.
                const glm::vec3 ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
                ++looked;
                EXPECT_TRUE(Covered(strips, ground, false)) << when << ": no ground under the screen point ("
                                                            << u << ", " << v << ") at " << Describe(ground);
                // Comparing floats exactly is fine here, because u and v come straight from the
                // lists above and 0.5 and 0 have exact representations.
                if (u == 0.5f && v == 0.0f) {
                    EXPECT_TRUE(Covered(strips, ground, true))
                        << when << ": the road ends before the bottom edge, at " << Describe(ground);
                }
            }
        }
        // Keeps the check from passing on nothing: were most rays above the horizon, the loop
        // would skip them without a failure. At least 6 of the 30 points, more than one row of the
        // grid, must have looked down.
        EXPECT_GT(looked, 5) << when << ": the camera hardly looks down at the road";
    }

    // Asks more of an object the more is known about it: some ground for each active mover, road
    // for one in view, and its own stage's floor for one that belongs to a bonus stage.
    void ExpectObjectsOnGround(const std::string& when) {
        const Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const std::vector<Strip> strips = LiveStrips();
        for (OppositeMover* mover : MovementManager::Movers()) {
            if (!mover->gameObject()->activeInHierarchy()) continue;
            const glm::vec3 foot = mover->transform()->position();
            const std::string what = when + ": " + mover->gameObject()->name() + " at " + Describe(foot);
            EXPECT_TRUE(Covered(strips, foot, false)) << what << " stands on no ground";
            const glm::vec3 onScreen = camera->WorldToViewportPoint(foot);
            // The depth test is needed because a point behind the camera can also project into the
            // 0 to 1 range.
            const bool inView = onScreen.z > 0.0f && onScreen.x >= 0.0f && onScreen.x <= 1.0f &&
                                onScreen.y >= 0.0f && onScreen.y <= 1.0f;
            if (inView) EXPECT_TRUE(Covered(strips, foot, true)) << what << " stands in view beside the road";
            if (const auto* stage = mover->gameObject()->GetComponentInParent<BonusStageBehavior>())
                EXPECT_TRUE(Covered(strips, foot, true, stage)) << what << " has left its stage's floor";
        }
    }

    void ExpectGround(const std::string& when) {
        // A fatal failure in this helper ends only the helper, so the objects are checked as well.
        // No step runs between the two, so both look at the same frame.
        ExpectGroundInView(when);
        ExpectObjectsOnGround(when);
    }
};

TEST_P(GroundCoverTest, TheGroundFillsTheViewAndCarriesTheRoadObjectsForTheWholeRun) {
    Play(GetParam().index);
    if (HasFatalFailure()) return;
    // Without this, a change to the level's data could leave both cases running the same mode
    // while their names still promise two.
    ASSERT_EQ(LevelController::CurrentLevel()->movementMode, GetParam().mode);
    StepSeconds(0.5);
    ExpectGround("at the start");

    LevelSpawner& spawner = LevelController::Instance()->Spawner();
    const Engine::GameObject* finish = spawner.FirstStageFinish();
    ASSERT_NE(finish, nullptr);
    // Measured afresh at each call from both positions, so it holds whether the squad moves
    // towards the finish or the finish towards the squad.
    const auto toFinish = [finish] {
        return finish->transform()->position().z - PlayerBehavior::Instance()->transform()->position().z;
    };
    // The starting distance is the yardstick, so the halfway point suits a level of any length:
    // from 80, the wait ends at 40 or less.
    const float start = toFinish();
    ASSERT_TRUE(StepUntil([&] { return toFinish() <= start * 0.5f; }, 30.0)) << "the run does not advance";
    ExpectGround("half way to the finish");

    ASSERT_TRUE(StepUntil([] { return LevelController::Stage() == 2; }, 30.0)) << "the finish is not reached";
    StepSeconds(1.5);
    ExpectGround("on the bonus stage");

    BonusStageBehavior* stage = spawner.BonusStage();
    ASSERT_NE(stage, nullptr);
    // The stage's pending completion is the sign that the chest was reached. The limit turns a run
    // that stalls into a failure instead of an endless loop.
    ASSERT_TRUE(StepUntil([stage] { return stage->IsCompletionPending(); }, 30.0))
        << "the chest is not reached";
    StepSeconds(0.5);
    ExpectGround("at the chest");
}

// Indexes count from 0 while the names count from 1, so index 2 is SidewaysLevel3.
INSTANTIATE_TEST_SUITE_P(BothMovementModes, GroundCoverTest,
                         ::testing::Values(Level{0, MovementModeType::Classic, "ClassicLevel1"},
                                           Level{2, MovementModeType::Sideways, "SidewaysLevel3"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Virelo
