// A pass over many float cases while callbacks change the bucket under it: kills, starts, pause of all,
// owners that go, and the order in which a pass mixing kinds and easings calls back. Also that a float
// case gives the values its easing's own function gives, whichever way the pass steps it.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/easing/ease.h"
#include "tween_test.h"

namespace FrameworkTest {
namespace {

using Virelo::Ease;
using Virelo::Tween;
using Virelo::TweenCaseHandle;
using Virelo::UpdateMethod;

// Float cases 0..count-1 over 0 to 10 in one second, each writing its value into seen[i].
class FloatRow {
public:
    explicit FloatRow(int count) : seen(static_cast<size_t>(count), -1.0f) {
        for (int i = 0; i < count; ++i)
            handles.push_back(Tween::DoFloat(0.0f, 10.0f, 1.0f, [this, i](float v) { OnValue(i, v); }));
    }
    // Runs once, when case `index` next calls back, before it writes its value.
    void When(int index, std::function<void()> action) {
        whenIndex_ = index;
        action_ = std::move(action);
    }

    std::vector<float> seen;
    std::vector<TweenCaseHandle> handles;

private:
    void OnValue(int i, float v) {
        if (i == whenIndex_ && action_) std::exchange(action_, nullptr)();
        seen[static_cast<size_t>(i)] = v;
    }
    int whenIndex_ = -1;
    std::function<void()> action_;
};

TEST_F(TweenTest, ACallbackThatKillsTheNextCaseStopsOnlyThatOne) {
    FloatRow row(6);
    bool killedListener = false;
    row.handles[3].OnComplete([&] { killedListener = true; });
    row.When(2, [&] { row.handles[3].Kill(); });
    StepBucket(0.25f);
    EXPECT_EQ(row.seen, (std::vector<float>{2.5f, 2.5f, 2.5f, -1.0f, 2.5f, 2.5f}));
    for (int i = 0; i < 4; ++i)
        StepBucket(0.25f);
    EXPECT_FLOAT_EQ(row.seen[3], -1.0f);
    EXPECT_FALSE(killedListener);
    EXPECT_FLOAT_EQ(row.seen[5], 10.0f) << "the cases after it ran on to their end";
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 0);
}

TEST_F(TweenTest, ACaseStartedByACallbackStepsInTheSamePassAfterTheOthers) {
    StartRunner(4, 30, 0);  // full: the start grows the slot array under the pass
    std::vector<std::string> order;
    FloatRow row(3);
    float started = -1.0f;
    row.When(0, [&] {
        order.push_back("start");
        Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) {
            started = v;
            order.push_back("new");
        });
    });
    Tween::DelayedCall(0.1f, [&] { order.push_back("call"); });
    StepBucket(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "call", "new"}));
    EXPECT_FLOAT_EQ(started, 0.25f);
    EXPECT_EQ(row.seen, (std::vector<float>{2.5f, 2.5f, 2.5f}));
}

TEST_F(TweenTest, ACallbackThatPausesAllHoldsTheRestOfThePassUntilResumed) {
    FloatRow row(4);
    row.When(1, [] { Tween::PauseAll(); });
    StepBucket(0.25f);
    EXPECT_EQ(row.seen, (std::vector<float>{2.5f, 2.5f, -1.0f, -1.0f}));
    StepBucket(0.25f);
    EXPECT_FLOAT_EQ(row.handles[3].state(), 0.0f);
    Tween::ResumeAll();
    StepBucket(0.25f);
    EXPECT_EQ(row.seen, (std::vector<float>{5.0f, 5.0f, 2.5f, 2.5f}));
}

TEST_F(TweenTest, CasesCompletedFromACallbackEndInThatPass) {
    FloatRow row(4);
    std::vector<int> ended;
    row.handles[0].OnComplete([&] { ended.push_back(0); });
    row.handles[2].OnComplete([&] { ended.push_back(2); });
    row.When(0, [&] {
        row.handles[0].Complete();  // its own case
        row.handles[2].Complete();  // a later one
    });
    StepBucket(0.25f);
    EXPECT_EQ(ended, (std::vector<int>{0, 2}));
    EXPECT_EQ(row.seen, (std::vector<float>{10.0f, 2.5f, 10.0f, 2.5f})) << "the two end values";
    StepBucket(0.25f);
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 2);
}

TEST_F(TweenTest, ACaseWhoseOwnerGoesDuringThePassIsDroppedBeforeItsStep) {
    auto owner = std::make_unique<Engine::Object>();
    FloatRow row(2);
    float owned = -1.0f;
    Tween::DoFloat(
        0.0f, 1.0f, 1.0f, [&](float v) { owned = v; }, 0.0f, false, UpdateMethod::Update, owner.get());
    float after = -1.0f;
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { after = v; });
    StepBucket(0.25f);
    ASSERT_FLOAT_EQ(owned, 0.25f);
    row.When(1, [&] { owner.reset(); });
    StepBucket(0.25f);
    EXPECT_FLOAT_EQ(owned, 0.25f);
    EXPECT_FLOAT_EQ(after, 0.5f);
    EXPECT_EQ(Tween::Bucket(UpdateMethod::Update)->count(), 3);
}

// Start order, whatever each case is: plain floats of two easings, a delayed call that ends, a float
// still in its delay, one with a timed callback, one on unscaled time, one that ends in this pass.
TEST_F(TweenTest, APassCallsBackInStartOrderAcrossKindsAndEasings) {
    std::vector<std::string> order;
    auto log = [&](const char* what) { return [&order, what](float) { order.push_back(what); }; };
    Tween::DoFloat(0.0f, 1.0f, 1.0f, log("linear"));
    Tween::DoFloat(0.0f, 1.0f, 1.0f, log("cubic 1")).SetEasing(Ease::Type::CubicInOut);
    Tween::DelayedCall(0.1f, [&] { order.push_back("call"); });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, log("cubic 2")).SetEasing(Ease::Type::CubicInOut);
    Tween::DoFloat(0.0f, 1.0f, 1.0f, log("delayed"), 0.2f);
    Tween::DoFloat(0.0f, 1.0f, 1.0f, log("timed")).AddTimedCallback(0.2f, [&] { order.push_back("at 0.2"); });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, log("unscaled"), 0.0f, true);
    Tween::DoFloat(0.0f, 1.0f, 0.25f, log("ending")).OnComplete([&] { order.push_back("ended"); });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, log("last"));
    StepBucket(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"linear", "cubic 1", "call", "cubic 2", "at 0.2", "timed",
                                               "unscaled", "ending", "ending", "ended", "last"}));
    order.clear();
    StepBucket(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"linear", "cubic 1", "cubic 2", "delayed", "timed", "unscaled",
                                               "last"}));
}

// Every easing at once, side by side in one bucket, and each again with a timed callback not yet due.
TEST_F(TweenTest, AFloatCaseFollowsItsEasingsFunctionStepByStep) {
    constexpr int kTypes = Ease::kTypeCount;
    std::vector<std::vector<float>> plain(kTypes);
    std::vector<std::vector<float>> timed(kTypes);
    for (int n = 0; n < kTypes; ++n)
        Tween::DoFloat(2.0f, 6.0f, 1.0f, [&plain, n](float v) {
            plain[static_cast<size_t>(n)].push_back(v);
        }).SetEasing(static_cast<Ease::Type>(n));
    for (int n = 0; n < kTypes; ++n)
        Tween::DoFloat(2.0f, 6.0f, 1.0f, [&timed, n](float v) { timed[static_cast<size_t>(n)].push_back(v); })
            .SetEasing(static_cast<Ease::Type>(n))
            .AddTimedCallback(2.0f, [] {});
    const std::vector<float> states = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f};
    for (size_t i = 0; i < states.size(); ++i)
        StepBucket(0.125f);
    for (int n = 0; n < kTypes; ++n) {
        const Ease::IEasingFunction& easing = Ease::GetFunction(static_cast<Ease::Type>(n));
        std::vector<float> expected;
        for (float state : states) {
            const float eased = easing.Interpolate(state);
            if (std::isfinite(eased)) expected.push_back(2.0f + 4.0f * eased);
        }
        const std::vector<float>& seen = plain[static_cast<size_t>(n)];
        EXPECT_EQ(seen, timed[static_cast<size_t>(n)]) << "easing " << n;
        ASSERT_EQ(seen.size(), expected.size()) << "easing " << n;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "easing " << n << ", step " << i + 1;
    }
}

}  // namespace
}  // namespace FrameworkTest
