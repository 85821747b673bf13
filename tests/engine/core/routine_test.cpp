/*
 * Checks when coroutines hosted by a component start, resume and stop, by letting them record the
 * frame number at each point they pass. StartRoutine runs a routine up to its first wait at once;
 * each stepped frame then resumes those whose wait is over. The frame counter starts at 0 and runs
 * on through a test, so later expectations build on the steps made before them. Stopping,
 * deactivating the host or destroying it ends a routine, and exceptions stay within the routine
 * that threw them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/time/time.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::Routine;
using Engine::Time;

class Host : public Engine::Component {
    ENGINE_COMPONENT(Host, "EngineTest.Host")
};

// Frame numbers at which a routine passed each of its points.
using Marks = std::vector<int64_t>;

void Mark(Marks* marks) {
    marks->push_back(Time::FrameCount());
}

// Marks once on start and once after each wait: with frames = 2, started on frame 0, that gives 0,
// 1, 2. The caller's vector must outlive the routine, since only the pointer is kept.
Routine FramesThenEnd(Marks* marks, int frames) {
    Mark(marks);
    for (int i = 0; i < frames; ++i) {
        co_await Engine::NextFrame();
        Mark(marks);
    }
}

Routine WaitScaled(Marks* marks, double seconds) {
    co_await Engine::WaitSeconds(seconds);
    Mark(marks);
}

Routine WaitReal(Marks* marks, double seconds) {
    co_await Engine::WaitRealSeconds(seconds);
    Mark(marks);
}

class RoutineTest : public ::testing::Test {
protected:
    Marks marks;
    TestWorld tw;
    // The initializer creates an object, which needs a current world, so this member has to stay
    // below tw.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, StartsSynchronouslyAndResumesOncePerFrame) {
    const auto handle = host->StartRoutine(FramesThenEnd(&marks, 2));
    EXPECT_THAT(marks, ::testing::ElementsAre(0));
    EXPECT_TRUE(tw.world().routines().IsRunning(handle));
    tw.Step(3);
    EXPECT_THAT(marks, ::testing::ElementsAre(0, 1, 2));
    // The routine ended in frame 2; the third step adds no mark, and the old handle simply reports
    // not running.
    EXPECT_FALSE(tw.world().routines().IsRunning(handle));
}

struct SecondsCase {
    double step;
    double wait;
    float timeScale;
    bool real;
    int64_t expectedFrame;  // -1: never within the frames stepped
};

// Has no world of its own because the frame step differs per case; the test body builds it.
class RoutineSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(RoutineSecondsTest, ResumesOnTheFirstFrameAtOrPastTheWait) {
    const SecondsCase c = GetParam();
    Marks marks;
    TestWorld tw(c.step);
    // Set before the routine starts, so the whole wait runs at this scale.
    Time::SetTimeScale(c.timeScale);
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    host->StartRoutine(c.real ? WaitReal(&marks, c.wait) : WaitScaled(&marks, c.wait));
    // The longest finite case ends on frame 10, so 20 frames are enough to treat an empty list as
    // never.
    tw.Step(20);
    if (c.expectedFrame < 0) {
        EXPECT_TRUE(marks.empty());
    } else {
        EXPECT_THAT(marks, ::testing::ElementsAre(c.expectedFrame));
    }
}

// The third case needs a small tolerance: 1.0f / 10.0f widened to double lies just above 0.1,
// while six steps of 1/60 make about 0.1, so a strict comparison would wake on frame 7 instead of
// 6. With half speed each 0.1 s step counts 0.05 s, so 0.5 s takes 10 frames. NaN behaves like a
// zero wait, whereas infinity never ends.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineSecondsTest,
                         ::testing::Values(SecondsCase{0.3, 1.0, 1.0f, false, 4},  // 0.3 0.6 0.9 1.2
                                           SecondsCase{0.1, 0.5, 1.0f, false, 5},  // exact multiple
                                           // a float wait (1.0f / 10) at 60 steps per second: 6 frames
                                           SecondsCase{1.0 / 60.0, 1.0f / 10.0f, 1.0f, false, 6},
                                           SecondsCase{0.1, 0.5, 0.5f, false, 10},  // half speed
                                           SecondsCase{0.1, 0.5, 0.0f, false, -1},  // scale 0 never
                                           SecondsCase{0.1, 0.5, 0.0f, true, 5},    // real time runs on
                                           SecondsCase{0.1, 0.0, 1.0f, false, 1},   // zero: next frame
                                           SecondsCase{0.1, -3.0, 1.0f, false, 1},  // negative: next frame
                                           SecondsCase{0.1, std::nan(""), 1.0f, false, 1},
                                           SecondsCase{0.1, std::numeric_limits<double>::infinity(), 1.0f,
                                                       false, -1}));

Routine WaitFlag(Marks* marks, const bool* flag) {
    // The condition is polled through the pointer, so the flag must live as long as the wait.
    co_await Engine::WaitUntil([flag] { return *flag; });
    Mark(marks);
}

Routine WaitOther(Marks* marks, Engine::RoutineHandle other) {
    co_await other;
    Mark(marks);
}

Routine Nested(Marks* marks) {
    // The inner routine runs as part of this one: it starts without a frame's delay, and the outer
    // one goes on in the frame in which it ends.
    co_await FramesThenEnd(marks, 1);
    Mark(marks);
}

TEST_F(RoutineTest, WaitsOnConditionsOtherRoutinesAndNestedRoutines) {
    bool flag = false;
    host->StartRoutine(WaitFlag(&marks, &flag));
    tw.Step(2);
    EXPECT_TRUE(marks.empty());
    flag = true;
    tw.Step();
    // Two steps passed with the flag down, so the third frame is the first poll that finds it set.
    EXPECT_THAT(marks, ::testing::ElementsAre(3));

    marks.clear();
    Marks otherMarks;
    const auto forever = host->StartRoutine(WaitScaled(&otherMarks, 1e9));
    host->StartRoutine(WaitOther(&marks, forever));
    tw.Step();
    EXPECT_TRUE(marks.empty());
    host->StopRoutine(forever);
    tw.Step();
    // Stopping a routine counts as its end for whoever awaits it. The stop falls after frame 4, so
    // the waiter resumes on frame 5; otherwise it would hang for the 1e9 seconds.
    EXPECT_THAT(marks, ::testing::ElementsAre(5));

    marks.clear();
    host->StartRoutine(Nested(&marks));  // inner marks frame 5, then 6; outer marks 6 right after
    tw.Step();
    EXPECT_THAT(marks, ::testing::ElementsAre(5, 6, 6));
}

Routine DeactivateOwnHost(Marks* marks, GameObject* object) {
    co_await Engine::NextFrame();
    object->SetActive(false);
    Mark(marks);  // still runs: the frame is destroyed at the next suspension, not under our feet
    co_await Engine::NextFrame();
    Mark(marks);
}

// Takes a pointer to the handle because the handle exists only after StartRoutine has returned.
// Reading it after the first wait makes sure that the caller has assigned it.
Routine StopsItself(Marks* marks, const Engine::RoutineHandle* self, Host* host) {
    co_await Engine::NextFrame();
    host->StopRoutine(*self);
    Mark(marks);  // the rest of this step still runs
    co_await Engine::NextFrame();
    Mark(marks);
}

Routine ConditionDeactivatesHost(Marks* marks, GameObject* object, std::string* seen) {
    // The capture is large enough to live on the heap, so reading it after the stop would be caught.
    co_await Engine::WaitUntil([object, seen, label = std::string(64, 'x')] {
        object->SetActive(false);
        *seen = label;
        // Reports the wait as over although the host is now inactive; the stop has to win over the
        // true result.
        return true;
    });
    Mark(marks);
}

// Taking the pointer by value lets the coroutine frame own a share of the operation, which the use
// counts in the test below rely on.
Routine AwaitOperation(std::shared_ptr<Engine::AsyncOperation> operation) {
    co_await operation;
}

Routine Throws(Marks* marks) {
    Mark(marks);
    co_await Engine::NextFrame();
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, StoppedByDeactivationAndDestroyButNotByDisabling) {
    host->StartRoutine(DeactivateOwnHost(&marks, host->gameObject()));
    tw.Step(3);
    // Only the mark of frame 1 is there: the one after the second wait is not reached, although
    // two more frames were stepped.
    EXPECT_THAT(marks, ::testing::ElementsAre(1));

    host->gameObject()->SetActive(true);
    marks.clear();
    host->StartRoutine(FramesThenEnd(&marks, 3));
    host->SetEnabled(false);
    tw.Step();
    EXPECT_THAT(marks, ::testing::ElementsAre(3, 4));  // disabling does not stop it
    Engine::Object::Destroy(host->gameObject());
    tw.Step(3);
    // With three waits the routine would also have marked frame 6; teardown at the end of frame 5
    // prevents that.
    EXPECT_THAT(marks, ::testing::ElementsAre(3, 4, 5));  // the destroy frame still runs it, then it is gone
    EXPECT_EQ(tw.world().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingItselfOrItsHostFromInsideIsSafe) {
    Engine::RoutineHandle self;
    self = host->StartRoutine(StopsItself(&marks, &self, host));
    tw.Step(3);
    EXPECT_THAT(marks, ::testing::ElementsAre(1));

    // A wait condition that deactivates its own host: the routine is stopped, never resumed.
    marks.clear();
    std::string seen;
    host->StartRoutine(ConditionDeactivatesHost(&marks, host->gameObject(), &seen));
    tw.Step(2);
    EXPECT_TRUE(marks.empty());
    // The label arrived, so the condition did run; together with the empty marks this shows it was
    // polled but the routine not resumed.
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_EQ(tw.world().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingARoutineSuspendedInsideANestedRoutineOrALoadReleasesEverythingOnce) {
    auto operation = std::make_shared<Engine::AsyncOperation>();
    const auto nested = host->StartRoutine(Nested(&marks));
    const auto loading = host->StartRoutine(AwaitOperation(operation));
    EXPECT_EQ(operation.use_count(), 3);  // ours, the routine's parameter, and its wait
    host->StopRoutine(nested);
    host->StopRoutine(loading);
    // Both shares are released by the stop itself, before another frame is stepped.
    EXPECT_EQ(operation.use_count(), 1);
    tw.Step(2);
    // The inner routine marked frame 0 on starting and was stopped inside its wait, so neither its
    // second mark nor the outer one follows.
    EXPECT_THAT(marks, ::testing::ElementsAre(0));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    Marks other;
    host->StartRoutine(Throws(&marks));
    host->StartRoutine(FramesThenEnd(&other, 2));
    tw.Step(2);
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "[Host] Exception in routine: routine failed"));
    // The other routine passes frame 1, in which the first one throws, and still reaches its end
    // on frame 2.
    EXPECT_THAT(other, ::testing::ElementsAre(0, 1, 2));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveHost) {
    host->gameObject()->SetActive(false);
    const auto handle = host->StartRoutine(FramesThenEnd(&marks, 1));
    EXPECT_FALSE(handle.IsValid());
    // Calling the coroutine function only creates the routine. Its first mark needs StartRoutine
    // to accept it, so an empty list shows that no part of the body ran.
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Warning, "inactive"));
}

class Invoked : public Engine::Component {
    ENGINE_COMPONENT(Invoked, "EngineTest.Invoked")
public:
    Marks marks;
    void Awake() override {
        // Invoke finds the call by this string. Awake runs inside AddComponent, so the name is
        // known before the test uses it.
        RegisterInvokable("Ping", [this] { Mark(&marks); });
    }
};

TEST_F(RoutineTest, DelayedCallByNameInScaledTimeWithCancel) {
    auto* invoked = GameObject::Create("I")->AddComponent<Invoked>();
    invoked->Invoke("Ping", 0.05f);  // 3 frames of 1/60
    tw.Step(4);
    // Four frames are stepped but only frame 3 is marked: the call fires once and does not repeat.
    EXPECT_THAT(invoked->marks, ::testing::ElementsAre(3));

    invoked->Invoke("Ping", 0.05f);
    EXPECT_TRUE(invoked->IsInvoking("Ping"));
    invoked->CancelInvoke("Ping");
    tw.Step(5);
    // Invoked again on frame 4, the call would have been due on frame 7. Stepping to frame 9 shows
    // that the cancel held.
    EXPECT_THAT(invoked->marks, ::testing::ElementsAre(3));

    invoked->Invoke("Missing", 0.0f);
    // An unknown name is reported by Invoke itself; no frame is stepped in between, even with a
    // delay of 0.
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error,
                                  "Trying to Invoke method: Invoked.Missing couldn't be called."));
}

}  // namespace
}  // namespace EngineTest
