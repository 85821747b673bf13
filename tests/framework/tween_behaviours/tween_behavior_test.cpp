// Tween behaviours as a scene uses them: authored, created and enabled together, then stepped pass by
// pass. Runs of 1 s stepped by 0.25 s make every run's values visible, and show that a run's successor
// takes its first step in the pass that ended it.
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/creation_batch.h"
#include "engine/math/animation_curve.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/tween/tween_test.h"
#include "framework/tween_behaviours/anchored_position_tween_behavior.h"
#include "framework/tween_behaviours/color_tween_behavior.h"
#include "framework/tween_behaviours/fade_tween_behavior.h"
#include "framework/tween_behaviours/rotate_tween_behavior.h"
#include "framework/tween_behaviours/scale_tween_behavior.h"

namespace FrameworkTest {
namespace {

using Virelo::Ease;
using Virelo::FadeTweenBehavior;
using Virelo::ScaleTweenBehavior;
using LoopType = Virelo::TweenBehaviorBase::LoopType;
using TargetType = Virelo::TweenBehaviorBase::TweenTargetType;

class TweenBehaviorTest : public TweenTest {
protected:
    // As a scene makes it: the fields are authored before the behaviour is created and enabled.
    template <typename Behaviour, typename Author>
    static Behaviour* Add(Engine::GameObject* object, Author author) {
        Engine::CreationBatch batch;
        auto* behaviour = object->AddComponent<Behaviour>();
        author(*behaviour);
        return behaviour;
    }
    // A behaviour scaling a fresh object of scale 1 to `to` over 1 s.
    ScaleTweenBehavior* AddScale(float to, LoopType loopType, int loopAmount, float delay = 0.0f) {
        object_ = Engine::GameObject::Create("Pulse");
        return Add<ScaleTweenBehavior>(object_, [&](ScaleTweenBehavior& b) {
            b.duration = 1.0f;
            b.delay = delay;
            b.type = TargetType::To;
            b.target = glm::vec3(to);
            b.loopType = loopType;
            b.loopAmount = loopAmount;
        });
    }
    float Scale() const { return object_->transform()->localScale().x; }
    std::vector<float> ScalesOverPasses(int passes, float delta) {
        std::vector<float> scales;
        for (int i = 0; i < passes; ++i) {
            StepBucket(delta);
            scales.push_back(Scale());
        }
        return scales;
    }

    Engine::GameObject* object_ = nullptr;
};

TEST_F(TweenBehaviorTest, AToRunGoesOnceToTheTargetStopsWhenDisabledAndStartsOverFromTheValueAtCreation) {
    ScaleTweenBehavior* behaviour = AddScale(2.0f, LoopType::Repeat, 1);
    StepBucket(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);

    behaviour->SetEnabled(false);
    StepBucket(0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1.5f) << "stopped where it was";

    behaviour->SetEnabled(true);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "starts from the scale it was created with, not the current one";
    EXPECT_EQ(ScalesOverPasses(3, 0.5f), (std::vector<float>{1.5f, 2.0f, 2.0f}));
    EXPECT_FALSE(behaviour->runningCase().isActive());
    EXPECT_EQ(behaviour->runsStarted(), 1);
}

TEST_F(TweenBehaviorTest, AFromRunStartsAtTheTargetAndEndsOnTheValueAtCreation) {
    object_ = Engine::GameObject::Create("Drop");
    object_->transform()->SetLocalScale(glm::vec3(1.0f));
    Add<ScaleTweenBehavior>(object_, [](ScaleTweenBehavior& b) {
        b.duration = 1.0f;
        b.target = glm::vec3(3.0f);  // `type` is From unless authored
    });
    EXPECT_FLOAT_EQ(Scale(), 3.0f);
    EXPECT_EQ(ScalesOverPasses(2, 0.5f), (std::vector<float>{2.0f, 1.0f}));
}

TEST_F(TweenBehaviorTest, LoopTypesMoveTheValuesBetweenRunsAndOnlyTheFirstRunWaits) {
    struct Case {
        const char* name;
        LoopType loopType;
        int loopAmount;
        std::vector<float> scales;  // after each pass of 0.25 s
    };
    const Case cases[] = {
        // Every run jumps back to the start value before moving on.
        {"Repeat",
         LoopType::Repeat,
         3,
         {1, 1, 1.25f, 1.5f, 1.75f, 1.25f, 1.5f, 1.75f, 1.25f, 1.5f, 1.75f, 2, 2}},
        // 1 -> 2, 2 -> 1, 1 -> 2, 2 -> 1, then it stops.
        {"Yoyo",
         LoopType::Yoyo,
         4,
         {1, 1, 1.25f, 1.5f, 1.75f, 1.75f, 1.5f, 1.25f, 1.25f, 1.5f, 1.75f, 1.75f, 1.5f, 1.25f, 1, 1}},
        // 1 -> 2, 2 -> 3, 3 -> 4.
        {"Increment",
         LoopType::Increment,
         3,
         {1, 1, 1.25f, 1.5f, 1.75f, 2.25f, 2.5f, 2.75f, 3.25f, 3.5f, 3.75f, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddScale(2.0f, c.loopType, c.loopAmount, 0.5f);
        EXPECT_EQ(ScalesOverPasses(static_cast<int>(c.scales.size()), 0.25f), c.scales);
    }
}

TEST_F(TweenBehaviorTest, NoLoopAmountRunsUntilDisabled) {
    auto* group = Engine::GameObject::Create("Glow")->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0.0f;
    FadeTweenBehavior* fade = Add<FadeTweenBehavior>(group->gameObject(), [](FadeTweenBehavior& b) {
        b.duration = 1.0f;
        b.type = TargetType::To;
        b.target = 0.2f;
        b.loopType = LoopType::Increment;
        b.loopAmount = 0;
    });
    // Runs 0 -> 0.2, 0.2 -> 0.4, 0.4 -> 0.6, ...: every pass of half a run lands half way through one.
    const std::vector<float> expected = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (size_t i = 0; i < expected.size(); ++i) {
        StepBucket(0.5f);
        EXPECT_NEAR(group->alpha, expected[i], 1e-5f) << "pass " << i;
    }

    fade->SetEnabled(false);
    const float stopped = group->alpha;
    StepBucket(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, stopped);
}

TEST_F(TweenBehaviorTest, ACustomCurveReplacesTheEasingAndTimeScaleZeroHoldsTheRun) {
    object_ = Engine::GameObject::Create("Pop");
    Add<ScaleTweenBehavior>(object_, [](ScaleTweenBehavior& b) {
        b.duration = 1.0f;
        b.type = TargetType::To;
        b.target = glm::vec3(2.0f);
        b.easing = Ease::Type::QuadIn;  // would give 1.25 half way
        b.hasCustomCurve = true;
        b.customCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    });
    Engine::Time::SetTimeScale(0.0f);
    StepBucket(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "runs in scaled time";
    Engine::Time::SetTimeScale(1.0f);
    StepBucket(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "the curve is at its top half way";
}

// A run no longer than the frame starts and ends in one pass. Its successor waits for the next pass, so
// an endless behaviour moves on one run per pass instead of holding the frame for ever.
TEST_F(TweenBehaviorTest, RunsThatEndInThePassThatStartedThemGoOnOneRunPerPass) {
    for (const float duration : {0.0f, 0.1f, 0.25f}) {
        SCOPED_TRACE(duration);
        ScaleTweenBehavior* behaviour = AddScale(2.0f, LoopType::Yoyo, 0);
        behaviour->SetEnabled(false);
        behaviour->duration = duration;
        behaviour->SetEnabled(true);

        // The first run, started outside a pass, ends in the first and its successor runs at once; from
        // then on one run per pass, flipping the scale.
        EXPECT_EQ(ScalesOverPasses(4, 0.25f), (std::vector<float>{1, 2, 1, 2}));
        EXPECT_EQ(behaviour->runsStarted(), 5);

        behaviour->SetEnabled(false);  // also stops a run that is waiting for its pass
        EXPECT_EQ(ScalesOverPasses(2, 0.25f), (std::vector<float>{2, 2}));
        EXPECT_EQ(behaviour->runsStarted(), 5);
    }
}

TEST_F(TweenBehaviorTest, AMissingTargetComponentIsRefusedAndLookedUpAgainLater) {
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    FadeTweenBehavior* fade = Add<FadeTweenBehavior>(panel, [](FadeTweenBehavior& b) {
        b.duration = 1.0f;
        b.type = TargetType::To;
        b.target = 0.5f;
    });
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Error, "UITweenCases.FadeTo was asked for without a target"));
    EXPECT_FALSE(fade->runningCase().isActive());

    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    fade->SetEnabled(false);
    fade->SetEnabled(true);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "from the zero read while there was no group";
    StepBucket(1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(TweenBehaviorTest, EachComponentAnimatesItsOwnProperty) {
    Engine::GameObject* spinner = Engine::GameObject::Create("Spinner");
    Add<Virelo::RotateTweenBehavior>(spinner, [](Virelo::RotateTweenBehavior& b) {
        b.duration = 1.0f;
        b.type = TargetType::To;
        b.target = {0, 90, 0};
    });
    Engine::GameObject* panel =
        Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Panel", nullptr);
    auto* rect = static_cast<Engine::RectTransform*>(panel->transform());
    Add<Virelo::AnchoredPositionTweenBehavior>(panel, [](Virelo::AnchoredPositionTweenBehavior& b) {
        b.duration = 1.0f;
        b.type = TargetType::To;
        b.target = {10, 20, 4};
    });
    auto* image = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Icon", nullptr)
                      ->AddComponent<Engine::Image>();
    image->color = Engine::Color::Black;
    Add<Virelo::ColorTweenBehavior>(image->gameObject(), [](Virelo::ColorTweenBehavior& b) {
        b.duration = 1.0f;
        b.type = TargetType::To;
        b.target = {0.2f, 0, 0, 1};
        b.loopType = LoopType::Increment;
        b.loopAmount = 2;
    });

    StepBucket(0.5f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 45.0f, 1e-3f);
    const glm::vec3 anchored = rect->anchoredPosition3D();
    EXPECT_NEAR(anchored.x, 5.0f, 1e-5f);
    EXPECT_NEAR(anchored.y, 10.0f, 1e-5f);
    EXPECT_NEAR(anchored.z, 2.0f, 1e-5f);
    EXPECT_NEAR(image->color.r, 0.1f, 1e-5f);

    StepBucket(0.5f);  // half way through the colour's second run: 0.2 -> 0.4, alpha kept at 1
    EXPECT_NEAR(image->color.r, 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    StepBucket(0.5f);
    EXPECT_NEAR(image->color.r, 0.4f, 1e-5f);
}

}  // namespace
}  // namespace FrameworkTest
