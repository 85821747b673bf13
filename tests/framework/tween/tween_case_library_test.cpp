// Property cases: start values read at the call, the other axes kept, overshooting easings landing exactly,
// long-way rotations, the two-phase scale and the pulse, fades that keep the colour, and targets that go.
#include <glm/glm.hpp>

#include "engine/math/animation_curve.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/tween/animation_tween_cases.h"
#include "framework/tween/graphic_tween_cases.h"
#include "framework/tween/material_tween_cases.h"
#include "framework/tween/particle_tween_cases.h"
#include "framework/tween/rect_transform_tween_cases.h"
#include "framework/tween/renderer_tween_cases.h"
#include "framework/tween/text_tween_cases.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween_extensions.h"
#include "framework/tween/ui_tween_cases.h"
#include "tween_test.h"

namespace FrameworkTest {
namespace {

using Virelo::Ease;
using Virelo::TransformTweenCases;
using Virelo::TweenCaseHandle;

// Object() gives each test a fresh transform at the origin with scale 1, which the expected values
// below count on. StepBucket() advances the cases by an exact time; Step() runs world frames,
// needed where an object must be torn down or particles must play.
class TweenCaseLibraryTest : public TweenTest {
protected:
    Engine::Transform* Object(const char* name = "Mover") {
        return Engine::GameObject::Create(name)->transform();
    }
};

TEST_F(TweenCaseLibraryTest, ADelayedMoveStartsFromWhereTheTransformWasAtTheCall) {
    Engine::Transform* t = Object();
    TransformTweenCases::MoveTo(t, {10, 0, 0}, 1.0f, 0.5f);
    t->SetPosition({100, 0, 0});  // moved by other code during the delay
    // Two steps use up the 0.5 s delay exactly. The case must write nothing during it, or the
    // position set by the other code would be overwritten early.
    StepBucket(0.25f);
    StepBucket(0.25f);
    ExpectNear(t->position(), {100, 0, 0});  // untouched while delayed
    // Half of the 1 s move: 0 + (10 - 0) x 0.5 = 5. Had the start been read when the delay ended,
    // x would be 100 + (10 - 100) x 0.5 = 55.
    StepBucket(0.5f);
    ExpectNear(t->position(), {5, 0, 0});  // half way from the start read at the call
}

TEST_F(TweenCaseLibraryTest, SingleAxisMovesKeepTheOtherAxesOtherCodeSets) {
    Engine::Transform* t = Object();
    TransformTweenCases::MoveYTo(t, 4.0f, 1.0f);
    // Each case reads the current position and replaces just its own axes. If either wrote a whole
    // position, the one that runs second would undo the other's axes.
    TransformTweenCases::MoveXZTo(t, 2.0f, 6.0f, 1.0f);  // a drop runs both on one transform
    StepBucket(0.5f);
    // Half way from the origin: x 2 x 0.5 = 1, y 4 x 0.5 = 2, z 6 x 0.5 = 3.
    ExpectNear(t->position(), {1, 2, 3});
    // z belongs to the running x/z case, so this value lasts until that case's next step, which
    // lands on 6.
    t->SetPosition({t->position().x, t->position().y, -50.0f});
    TweenCaseHandle y = TransformTweenCases::MoveYTo(t, 10.0f, 1.0f);
    // Two y cases write in this step. The first lands on 4, then the one started later writes 2 +
    // (10 - 2) x 0.5 = 6, and the last write stands.
    StepBucket(0.5f);
    // The first y case and the x/z case ended on their values; the second y case, started at y 2, keeps
    // the x and z they left.
    ExpectNear(t->position(), {2, 6, 6});
    EXPECT_TRUE(y.isActive());
}

TEST_F(TweenCaseLibraryTest, AnOvershootingScaleLandsExactlyOnItsEnd) {
    Engine::Transform* t = Object();
    TransformTweenCases::ScaleTo(t, 2.0f, 1.0f).SetEasing(Ease::Type::BackOut);
    float peak = 0.0f;
    // BackOut passes its end value before settling, so the scale is sampled in ten small steps to
    // catch the peak above 2.
    for (int i = 0; i < 10; ++i) {
        StepBucket(0.1f);
        peak = std::max(peak, t->localScale().x);
    }
    EXPECT_GT(peak, 2.0f);
    // No tolerance here: the case must finish by writing its end value itself, not the eased
    // result for a progress that ten float steps of 0.1 may leave slightly off 1.
    ExpectNear(t->localScale(), glm::vec3(2.0f), 0.0f);
}

TEST_F(TweenCaseLibraryTest, RotateToTurnsEachAngleOnItsOwnTheLongWay) {
    Engine::Transform* t = Object();
    t->SetEulerAngles({0, 350, 0});
    TransformTweenCases::RotateTo(t, glm::vec3(0, 10, 0), 1.0f);
    StepBucket(0.5f);
    // The angles are interpolated as plain numbers: 350 + (10 - 350) x 0.5 = 180. The short way
    // round would pass through 0 instead.
    EXPECT_NEAR(t->eulerAngles().y, 180.0f, 1e-3f);
    StepBucket(0.5f);
    EXPECT_NEAR(t->eulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TweenCaseLibraryTest, ACaseWhoseTargetIsDestroyedIsDroppedWithoutEndValueOrListener) {
    Engine::Transform* t = Object();
    bool completed = false;
    TransformTweenCases::LocalMoveTo(t, {5, 5, 5}, 1.0f).OnComplete([&] { completed = true; });
    StepBucket(0.5f);
    Engine::Object::Destroy(t->gameObject());
    // The world frame carries out the destruction. The bucket step after it goes well past the 1 s
    // end, where a case that missed the loss would write to a dead transform and call its
    // listener.
    Step();
    StepBucket(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Virelo::Tween::Bucket(Virelo::UpdateMethod::Update)->count(), 0);
}

TEST_F(TweenCaseLibraryTest, TheTwoPhaseScaleSplitsItsTimeAndIgnoresTheCaseEasing) {
    // The two phase lengths, the time to step to in one go, and the scale expected there.
    struct Case {
        const char* what;
        float first;
        float second;
        float at;
        float scale;
    };
    // The scale goes 0 to 1.5 in the first phase and 1.5 to 1 in the second. In the second row the
    // first phase takes no time, so half of the second gives 1.5 + (1 - 1.5) x 0.5 = 1.25;
    // dividing by that zero length would spoil the result. The last row crosses both phases in a
    // single step.
    const Case cases[] = {
        {"the middle is reached at the end of the first phase", 0.64f, 0.36f, 0.64f, 1.5f},
        {"a first phase of 0 goes straight to the second", 0.0f, 1.0f, 0.5f, 1.25f},
        {"the end", 0.64f, 0.36f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Transform* t = Object();
        t->SetLocalScale(glm::vec3(0.0f));
        TransformTweenCases::ScaleTwoPhase(t, 1.5f, 1.0f, c.first, c.second, Ease::Type::Linear,
                                           Ease::Type::Linear)
            .SetEasing(Ease::Type::BounceIn);
        // Both phases are linear, so the expected scales hold only if the BounceIn set on the case
        // has no effect on its progress.
        StepBucket(c.at);
        EXPECT_NEAR(t->localScale().x, c.scale, 1e-4f);
    }
}

TEST_F(TweenCaseLibraryTest, APulseReachesItsPeakAtHalfTimeAndEndsOnItsBase) {
    Engine::Transform* t = Object();
    // The pulse climbs from 1 to 1.2 in the first half second and returns in the second. At 0.75 s
    // it is half way back: 1.2 - 0.2 x 0.5 = 1.1. The end is compared without tolerance, so
    // repeated pulses cannot let the scale drift.
    TransformTweenCases::PulseScale(t, 1.0f, 1.2f, 1.0f, Ease::Type::Linear, Ease::Type::Linear);
    StepBucket(0.5f);
    EXPECT_NEAR(t->localScale().x, 1.2f, 1e-5f);
    StepBucket(0.25f);
    EXPECT_NEAR(t->localScale().x, 1.1f, 1e-5f);
    StepBucket(0.25f);
    ExpectNear(t->localScale(), glm::vec3(1.0f), 0.0f);
}

TEST_F(TweenCaseLibraryTest, FadesDriveTheAlphaOnlyAndStartFromTheCurrentValue) {
    Engine::GameObject* object =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Panel", nullptr);
    auto* image = object->AddComponent<Engine::Image>();
    image->color = Engine::Color{1, 0, 0, 1};
    Virelo::GraphicTweenCases::FadeTo(image, 0.0f, 1.0f);
    StepBucket(0.5f);
    // The fade has to read the colour again at each step and change just its alpha. Working from a
    // colour stored at the call would put green back to 0 on the next step.
    image->color.g = 1.0f;  // other code changes the colour during the fade
    StepBucket(0.25f);
    EXPECT_FLOAT_EQ(image->color.g, 1.0f);
    // 0.75 s into a 1 s fade from 1 to 0.
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);

    auto* group = object->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0.4f;
    Virelo::UITweenCases::FadeTo(group, 1.0f, 1.0f);
    // 0.4 + (1 - 0.4) x 0.5 = 0.7.
    StepBucket(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.7f) << "from 0.4, not from 0";
}

TEST_F(TweenCaseLibraryTest, AMaterialFlashOutlivesTheObjectThatShowedIt) {
    auto material = Engine::Material::Create("Flash");
    Engine::GameObject* shower = Engine::GameObject::Create("Character");
    bool completed = false;
    // The case is bound to the material, not to an object in the scene, so destroying the
    // character must neither drop it nor hold back its listener.
    Virelo::MaterialTweenCases::ColorTo(material, "_EmissionColor", Engine::Color{1, 1, 1, 1}, 1.0f)
        .OnComplete([&] { completed = true; });
    Engine::Object::Destroy(shower);
    Step();  // the teardown, and one frame of the case
    // Step() already advanced the case by one frame of 1/60 s. Taking that off puts it at exactly
    // half its time, where red is 0.5.
    StepBucket(0.5f - 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(material->GetColor("_EmissionColor").r, 0.5f);
    StepBucket(0.5f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenCaseLibraryTest, APropertyBlockCaseKeepsWhatOtherCodeSetsOnTheRendererMeanwhile) {
    auto* renderer = Engine::GameObject::Create("Enemy")->AddComponent<Engine::ShapeRenderer>();
    auto block = std::make_shared<Engine::MaterialPropertyBlock>();
    block->SetFloat("_OutlineWidth", 2.0f);  // the caller's block: its value is the start
    Virelo::RendererTweenCases::FloatTo(renderer, "_OutlineWidth", block, 4.0f, 1.0f);
    Engine::MaterialPropertyBlock elsewhere;
    elsewhere.SetColor("_OutlineColor", Engine::Color::Red);
    // This replaces the renderer's whole block with one that holds just the colour. The case must
    // therefore merge its width into what the renderer has now; writing the caller's block back
    // would lose the red.
    renderer->SetPropertyBlock(elsewhere);  // set on the renderer by other code meanwhile

    StepBucket(0.5f);
    Engine::MaterialPropertyBlock drawn;
    renderer->GetPropertyBlock(drawn);
    // The start of 2 comes from the caller's block, so half way to 4 is 3, although the renderer's
    // own block had no width by then.
    EXPECT_FLOAT_EQ(drawn.GetFloat("_OutlineWidth"), 3.0f);
    EXPECT_EQ(drawn.GetColor("_OutlineColor"), Engine::Color::Red);
    StepBucket(0.5f);
    renderer->GetPropertyBlock(drawn);
    EXPECT_FLOAT_EQ(drawn.GetFloat("_OutlineWidth"), 4.0f);

    bool completed = false;
    Virelo::RendererTweenCases::ColorTo(renderer, "_OutlineColor", block, Engine::Color::White, 1.0f)
        .OnComplete([&] { completed = true; });
    Engine::Object::Destroy(renderer->gameObject());
    Step();
    StepBucket(1.0f);
    EXPECT_FALSE(completed) << "a gone renderer drops the case without its end";
}

TEST_F(TweenCaseLibraryTest, AParticleWaitCompletesOnTheFirstStepItsSystemIsNoLongerAlive) {
    auto* sparks = Engine::GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
    // Stopping and clearing leaves no live particles, so the wait ends on its next step, even one
    // of no time.
    sparks->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    int stoppedEnds = 0;
    Virelo::ParticleTweenCases::WaitForEnd(sparks).OnComplete([&] { ++stoppedEnds; });
    StepBucket(0.0f);
    EXPECT_EQ(stoppedEnds, 1) << "a system already stopped";

    // Emission lasts 0.5 s and a particle 0.25 s, so the last one can live until about 0.75 s, or
    // 45 frames of 1/60 s. After 30 frames the wait must still hold; after 46 it must be over.
    sparks->duration = 0.5f;
    sparks->startLifetime = 0.25f;
    sparks->Play();
    bool ended = false;
    Virelo::ParticleTweenCases::WaitForEnd(sparks).OnComplete([&] { ended = true; });
    Step(30);  // the play's half second; its last particles live on
    StepBucket(0.0f);
    EXPECT_FALSE(ended);
    Step(16);
    StepBucket(0.0f);
    EXPECT_TRUE(ended);

    sparks->Play();
    bool destroyedEnd = false;
    Virelo::ParticleTweenCases::WaitForEnd(sparks).OnComplete([&] { destroyedEnd = true; });
    // A destroyed system is not alive either, but the wait must tell that apart from a play that
    // ended, or listeners would run for an effect that is gone.
    Engine::Object::Destroy(sparks->gameObject());
    Step();
    StepBucket(0.0f);
    EXPECT_FALSE(destroyedEnd) << "a gone system drops the wait without its end";
}

TEST_F(TweenCaseLibraryTest, RectCasesMoveAndSizeTheRect) {
    Engine::GameObject* object =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Panel", nullptr);
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetSizeDelta({100, 50});
    // The size is scaled, not set: (100, 50) x 2 = (200, 100). The move runs on the same rect at
    // the same time, and neither disturbs the other.
    Virelo::RectTransformTweenCases::SizeScaleTo(rect, 2.0f, 1.0f);
    Virelo::RectTransformTweenCases::AnchoredPositionTo(rect, glm::vec2(40, 20), 1.0f);
    StepBucket(1.0f);
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(200, 100));
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(40, 20));
}

TEST_F(TweenCaseLibraryTest, PathCasesFollowTheirGeometry) {
    Engine::Transform* straight = Object("Straight");
    TransformTweenCases::BezierMoveTo(straight, {10, 0, 0}, 0.0f, 0.0f, 0.0f, 1.0f);
    Engine::Transform* pointer = Object("Pointer");
    // Seen from the origin, (0, 5, 0) lies straight up, at 90 degrees around z, so the half-way
    // angle is 45.
    TransformTweenCases::LookAtPoint2D(pointer, {0, 5, 0}, true, 1.0f);
    StepBucket(0.5f);
    ExpectNear(straight->position(), {5, 0, 0});  // offsets of 0: the straight line
    EXPECT_NEAR(pointer->eulerAngles().z, 45.0f, 1e-3f);
    StepBucket(0.5f);
    EXPECT_NEAR(pointer->eulerAngles().z, 90.0f, 1e-3f);

    Engine::Transform* follower = Object("Follower");
    Engine::Transform* runner = Object("Runner");
    runner->SetPosition({1, 0, 0});
    bool caught = false;
    TransformTweenCases::FollowTo(follower, runner, 1.0f, 0.1f).OnComplete([&] { caught = true; });
    // The follower covers 1 unit a second and so reaches x 1, while the runner gets to 1 + 10 x
    // 0.2 = 3. The case has no fixed length: it goes on while its target stays ahead.
    for (int i = 0; i < 10; ++i) {
        runner->SetPosition(runner->position() + glm::vec3(0.2f, 0, 0));  // faster than the follower
        StepBucket(0.1f);
    }
    EXPECT_FALSE(caught);
    EXPECT_NEAR(follower->position().x, 1.0f, 1e-4f);
    // The runner now stands still 2 units ahead, about 20 steps away. The limit of 40 keeps a case
    // that never catches up from hanging the test.
    for (int i = 0; i < 40 && !caught; ++i)
        StepBucket(0.1f);
    EXPECT_TRUE(caught);
    ExpectNear(follower->position(), runner->position());
}

TEST_F(TweenCaseLibraryTest, AShakeEndsAtRestAndAFontSizeIsTruncated) {
    Engine::Transform* t = Object();
    t->SetPosition({1, 2, 3});
    TransformTweenCases::ShakeAround(t, 0.5f, 1.0f);
    StepBucket(0.5f);
    // The direction is left open but the distance is not: the 0.5 amplitude shrinks evenly to 0,
    // so half time gives 0.25.
    EXPECT_NEAR(glm::length(t->position() - glm::vec3(1, 2, 3)), 0.25f, 1e-4f);
    StepBucket(0.5f);
    // The rest position must be restored exactly, or repeated shakes would make the object wander.
    ExpectNear(t->position(), {1, 2, 3}, 0.0f);

    auto* text = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Label", nullptr)
                     ->AddComponent<Engine::Text>();
    text->SetFontSize(10);
    Virelo::TextTweenCases::FontSizeTo(text, 20, 1.0f);
    // 10 + 10 x 0.55 = 15.5, a value at which truncating and rounding give different sizes.
    StepBucket(0.55f);
    EXPECT_EQ(text->fontSize(), 15) << "15.5 truncated";
}

TEST_F(TweenCaseLibraryTest, ScrollToPointBringsAWorldPointToTheViewportsOrigin) {
    auto* canvasObject = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Canvas", nullptr);
    auto* view =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("View", canvasObject->transform());
    auto* content =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Content", view->transform());
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->viewport = static_cast<Engine::RectTransform*>(view->transform());
    scroll->content = static_cast<Engine::RectTransform*>(content->transform());
    // With horizontal scrolling off, the point's x offset of 30 must not move the content. Its y
    // of -80 is cancelled by raising the content 80.
    scroll->horizontal = false;
    const glm::vec3 point = scroll->content->position() + glm::vec3(30, -80, 0);  // a row below the origin
    Virelo::TweenExtensions::ScrollToPoint(scroll, point, 1.0f);
    StepBucket(1.0f);
    EXPECT_EQ(scroll->content->anchoredPosition(), glm::vec2(0, 80))
        << "lifted by the row's depth; x is fixed";
}

TEST_F(TweenCaseLibraryTest, AnimatorLayerWeightsAndRectShakesAndArcs) {
    auto* animator = Engine::GameObject::Create("Model")->AddComponent<Engine::Animator>();
    // The case looks the layer up by name, while the index returned here is what the checks read
    // the weight with.
    const int aim = animator->AddLayer("Aim");
    Virelo::AnimationTweenCases::LayerWeightTo(animator, "Aim", 1.0f, 1.0f);
    auto* panel = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Panel", nullptr);
    auto* rect = static_cast<Engine::RectTransform*>(panel->transform());
    rect->SetAnchoredPosition({10, 10});
    Virelo::RectTransformTweenCases::ShakeAround(rect, 4.0f, 1.0f);
    auto* icon = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Icon", nullptr);
    auto* iconRect = static_cast<Engine::RectTransform*>(icon->transform());
    // A curve that stays at 1 leaves the arc on the straight line, so half way is (50, 25).
    const Engine::AnimationCurve lift({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});  // flat at 1
    Virelo::RectTransformTweenCases::AnchoredPositionTo(iconRect, glm::vec2(100, 50), lift, 1.0f);
    StepBucket(0.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(aim), 0.5f);
    // The reach of the shake shrinks from 4 to 0 and is 2 at half time. The offset may fall
    // anywhere within that reach, so this checks a limit and not an equality.
    EXPECT_LE(glm::length(rect->anchoredPosition() - glm::vec2(10, 10)), 2.0f + 1e-4f) << "inside 4 x 0.5";
    EXPECT_EQ(iconRect->anchoredPosition(), glm::vec2(50, 25));
    StepBucket(0.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(aim), 1.0f);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(10, 10)) << "the shake ends at rest";
    EXPECT_EQ(iconRect->anchoredPosition(), glm::vec2(100, 50));
}

TEST_F(TweenCaseLibraryTest, FactoriesRefuseAMissingTarget) {
    // A factory given no target logs an error and returns an empty handle, which tests false,
    // instead of starting a case that would fail on its first step.
    EXPECT_FALSE(TransformTweenCases::ScaleTo(nullptr, 1.0f, 1.0f));
    EXPECT_FALSE(Virelo::GraphicTweenCases::FadeTo(nullptr, 0.0f, 1.0f));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "without a"));
}

}  // namespace
}  // namespace FrameworkTest
