// How a pass steps cases: delays, states, completion, timed callbacks, time scale, kills, the order of a
// pass, growth and the waits that count frames.
#include <cmath>
#include <limits>

#include "engine/time/time.h"
#include "framework/tween/tween_extensions.h"
#include "tween_test.h"

namespace FrameworkTest {
namespace {

using Virelo::Ease;
using Virelo::Tween;
using Virelo::TweenCaseHandle;
using Virelo::UpdateMethod;

TEST_F(TweenTest, DelaysAndDurationsCountStepsAsListed) {
    struct Case {
        const char* what;
        float delay;
        float duration;
        float step;
        std::vector<float> states;  // after each step
        int completesOn;            // 1-based step
    };
    // In the first row the waits add up to 0.3, 0.6, 0.9 and 1.2. The 0.2 s past the delay is
    // dropped, not carried into the duration, so the fifth step gives 0.3 / 3 = 0.1.
    const Case cases[] = {
        {"delay 1 on 0.3 s steps: four waits, then a full step",
         1.0f,
         3.0f,
         0.3f,
         {0, 0, 0, 0, 0.1f, 0.2f},
         -1},
        {"duration 2 on 0.5 s steps", 0.0f, 2.0f, 0.5f, {0.25f, 0.5f, 0.75f, 1.0f}, 4},
        {"a duration of 0 completes on the first step", 0.0f, 0.0f, 0.5f, {1.0f}, 1},
        {"a duration of 0 with no time passing", 0.0f, 0.0f, 0.0f, {1.0f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int completedOn = -1;
        int step = 0;
        TweenCaseHandle handle = Tween::DoFloat(
            0.0f, 1.0f, c.duration, [](float) {}, c.delay);
        handle.OnComplete([&] { completedOn = step; });
        for (float expected : c.states) {
            ++step;
            StepBucket(c.step);
            EXPECT_NEAR(handle.state(), expected, 1e-5f) << "step " << step;
            // With duration and delta both 0, plainly dividing elapsed time by duration would be 0
            // / 0.
            EXPECT_FALSE(std::isnan(handle.state()));
        }
        EXPECT_EQ(completedOn, c.completesOn);
        // The first row is still running at 0.2 here, and its listener refers to completedOn and
        // step, which end with this iteration. The kill keeps later rows from calling into them.
        handle.Kill();
        StepBucket(0.0f);
    }
}

TEST_F(TweenTest, ADelayedCallOfOneSecondOnThreeTenthsFiresOnTheFourthStep) {
    int firedOn = 0;
    int step = 0;
    Tween::DelayedCall(1.0f, [&] { firedOn = step; });
    // The sums are 0.3, 0.6, 0.9 and 1.2, so the fourth is the first to reach 1. Two more steps
    // follow, as a second call would overwrite firedOn with 5 or 6.
    for (step = 1; step <= 6; ++step)
        StepBucket(0.3f);
    EXPECT_EQ(firedOn, 4);
}

TEST_F(TweenTest, TimedCallbacksFireOncePassedButNeverOnTheCompletingStep) {
    std::vector<std::string> fired;
    TweenCaseHandle handle = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    handle.AddTimedCallback(0.5f, [&] { fired.push_back("first half"); })
        .AddTimedCallback(0.5f, [&] { fired.push_back("second half"); })
        .AddTimedCallback(0.9f, [&] { fired.push_back("0.9"); })
        .AddTimedCallback(1.0f, [&] { fired.push_back("1.0"); });
    StepBucket(0.4f);
    EXPECT_TRUE(fired.empty());
    StepBucket(0.2f);  // 0.4 -> 0.6: both halves, in the order added
    EXPECT_EQ(fired, (std::vector<std::string>{"first half", "second half"}));
    StepBucket(0.2f);  // 0.8
    StepBucket(0.3f);  // 0.8 -> 1.1 completes: 0.9 and 1.0 never fire
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_TRUE(handle.isCompleted());
}

TEST_F(TweenTest, TimedCallbacksMayAddCallbacksOrKillTheirCase) {
    int added = 0;
    TweenCaseHandle handle = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    // The first step reaches 0.25: the callback at 0.1 adds one at 0.2, already passed, so added
    // becomes 1. The second reaches 0.5: the first callback at 0.3 kills the case, and the next
    // one for the same time is not called.
    handle.AddTimedCallback(0.1f, [&] { handle.AddTimedCallback(0.2f, [&] { ++added; }); })
        .AddTimedCallback(0.3f, [&] { handle.Kill(); })
        .AddTimedCallback(0.3f, [&] { ++added; });
    StepBucket(0.25f);
    EXPECT_EQ(added, 1) << "a callback added in the walk fires in the same walk when passed";
    StepBucket(0.25f);
    EXPECT_FALSE(handle.isActive());
    EXPECT_EQ(added, 1) << "the walk stops at the kill";
}

TEST_F(TweenTest, AtTimeScaleZeroScaledCasesStandStillAndUnscaledOnesFinish) {
    // StepBucket still hands over 0.3 for both deltas, so what holds the scaled case is the
    // world's time scale, not a delta of 0.
    tw().world().SetTimeScale(0.0);
    bool scaledFired = false;
    bool unscaledFired = false;
    TweenCaseHandle scaled = Tween::DoFloat(
        0.0f, 1.0f, 0.5f, [](float) {}, 0.5f);
    scaled.OnComplete([&] { scaledFired = true; });
    Tween::DelayedCall(
        0.5f, [&] { unscaledFired = true; }, true);
    for (int i = 0; i < 4; ++i)
        StepBucket(0.3f);
    EXPECT_TRUE(unscaledFired);
    EXPECT_FALSE(scaledFired);
    EXPECT_FLOAT_EQ(scaled.Get()->elapsedDelay(), 0.0f) << "not even its delay advances";

    scaled.Complete();  // the end value waits for the case's next step, which time scale 0 withholds
    StepBucket(0.3f);
    EXPECT_FALSE(scaledFired);
    tw().world().SetTimeScale(1.0);
    // This 0.3 s is shorter than the case's 0.5 s delay, none of which has elapsed, so the
    // listener running here shows that Complete skips the delay too.
    StepBucket(0.3f);
    EXPECT_TRUE(scaledFired);
}

TEST_F(TweenTest, AKilledCaseGetsNoEndValueAndNoListener) {
    float last = -1.0f;
    bool fired = false;
    TweenCaseHandle value = Tween::DoFloat(0.0f, 10.0f, 1.0f, [&](float v) { last = v; });
    TweenCaseHandle call = Tween::DelayedCall(0.5f, [&] { fired = true; });
    value.OnComplete([&] { fired = true; });
    StepBucket(0.25f);
    EXPECT_TRUE(Virelo::TweenExtensions::KillIfActive(value));
    call.Kill();
    for (int i = 0; i < 8; ++i)
        StepBucket(0.25f);
    EXPECT_FLOAT_EQ(last, 2.5f);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(Virelo::TweenExtensions::KillIfActive(value)) << "already inactive";
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 0);
}

TEST_F(TweenTest, ListenersMayKillTheirCaseOrStartAnotherThatStepsInTheSamePass) {
    float started = -1.0f;
    TweenCaseHandle first = Tween::DelayedCall(0.1f, nullptr);
    first.OnComplete([&] {
        // The kill reaches a case that is already completing. It must not be removed a second
        // time, or the count below would be wrong.
        first.Kill();
        Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { started = v; });
    });
    StepBucket(0.25f);
    EXPECT_FLOAT_EQ(started, 0.25f) << "the new case had its first step in the same pass";
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 1) << "the old case left once";
}

TEST_F(TweenTest, FullBucketsGrowByFiftyWithAWarning) {
    for (int i = 0; i < 301; ++i)
        Tween::DelayedCall(10.0f, nullptr);
    // The size of slots() is the capacity, not the number of cases: the 301st call finds the
    // fixture's 300 slots taken and adds 50.
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->slots().size(), 350u);
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Warning,
                       "[Tween]: The amount of the tweens (update) was adjusted. Current size - 350. Change "
                       "the default amount to prevent performance leak!"));
    // This bucket starts with capacity 0, so its first case already makes it grow.
    Tween::DelayedCall(10.0f, nullptr, false, UpdateMethod::LateUpdate);
    EXPECT_EQ(Tween::Bucket(UpdateMethod::LateUpdate)->slots().size(), 50u);
}

TEST_F(TweenTest, NextFramesCountsStepsOfItsBucket) {
    std::vector<int> calls;
    int step = 0;
    // Each entry is the step times 10 plus the frames asked for: 10 is step 1 for 0 frames, 32 is
    // step 3 for 2. A wait of n ends on step n + 1, and with deltas of 0 it counts passes, not
    // time.
    Tween::NextFrames([&] { calls.push_back(step * 10 + 0); }, 0);
    Tween::NextFrames([&] { calls.push_back(step * 10 + 2); }, 2);
    for (step = 1; step <= 4; ++step)
        StepBucket(0.0f);
    EXPECT_EQ(calls, (std::vector<int>{10, 32}));
}

TEST_F(TweenTest, DoFloatEndsOnExactlyItsTargetWhateverTheEasing) {
    for (Ease::Type easing :
         {Ease::Type::Linear, Ease::Type::ElasticOut, Ease::Type::BackIn, Ease::Type::CircIn}) {
        std::vector<float> seen;
        // The steps reach 0.35, 0.7 and 1.05, so the third completes the case. Linear at 1.05
        // would give 10.5; the exact 10 is the end value, applied after that step. The case has
        // thus ended before seen, which it refers to, goes out of scope.
        Tween::DoFloat(0.0f, 10.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEasing(easing);
        for (int i = 0; i < 4; ++i)
            StepBucket(0.35f);  // the last step passes state 1
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), 10.0f);
        for (float v : seen)
            EXPECT_TRUE(std::isfinite(v)) << "CircIn past 1 is no number: that step applies nothing";
    }
}

TEST_F(TweenTest, EachBucketAdvancesInItsOwnStepOfTheFrame) {
    std::vector<std::string> order;
    // The late case is started before the update one, so start order alone would give the reverse;
    // the buckets' places in the frame decide. At 100 s long, none of the three completes and adds
    // an extra call.
    Tween::DoFloat(
        0.0f, 1.0f, 100.0f, [&](float) { order.push_back("late"); }, 0.0f, false, UpdateMethod::LateUpdate);
    Tween::DoFloat(0.0f, 1.0f, 100.0f, [&](float) { order.push_back("update"); });
    int fixedSteps = 0;
    Tween::DoFloat(
        0.0f, 1.0f, 100.0f, [&](float) { ++fixedSteps; }, 0.0f, false, UpdateMethod::FixedUpdate);
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late"}));
    Step(59);
    const int expectedFixed =
        static_cast<int>(std::lround(1.0 / static_cast<double>(Engine::Time::FixedDeltaTime())));
    EXPECT_NEAR(fixedSteps, expectedFixed, 1) << "once per fixed step over one second";
}

TEST_F(TweenTest, AnActionCaseHandsItsCallbackTheEndsAndTheFraction) {
    std::vector<float> fractions;
    // The case does no interpolation of its own: it passes 3 and 7 unchanged with the fraction. As
    // fraction 1 arrives twice, a callback has to bear being run again at the end.
    Virelo::SystemTweenCases::DoAction<int>(
        [&](const int& start, const int& end, float fraction) {
            EXPECT_EQ(start, 3);
            EXPECT_EQ(end, 7);
            fractions.push_back(fraction);
        },
        3, 7, 1.0f);
    StepBucket(0.5f);
    StepBucket(0.5f);
    EXPECT_EQ(fractions, (std::vector<float>{0.5f, 1.0f, 1.0f})) << "the completing step, then the end value";
}

TEST_F(TweenTest, PausedCasesKeepTheirStateUntilResumed) {
    TweenCaseHandle handle = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    StepBucket(0.25f);
    handle.Pause();
    StepBucket(0.25f);
    EXPECT_FLOAT_EQ(handle.state(), 0.25f);
    // ResumeAll also wakes a case paused through its own handle. The time spent paused is not made
    // up: the state goes on from 0.25 to 0.5, not to 0.75.
    Tween::ResumeAll();
    StepBucket(0.25f);
    EXPECT_FLOAT_EQ(handle.state(), 0.5f);
}

}  // namespace
}  // namespace FrameworkTest
