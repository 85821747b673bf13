// The loader: tasks one per frame, the game scene activated as soon as it has loaded, the end of loading
// held until 2.0 s of real time, manual mode, and the failures it reports. Frames are 1/64 s, exact in
// binary, so summed steps land on the deadline exactly.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "framework/loading/game_loading.h"
#include "framework/tween/tween.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Engine::GameObject;
using Status = Virelo::LoadingTask::CompleteStatus;
using Virelo::GameLoading;
using Virelo::LoadingTask;

// At this step 2.0 s is 128 frames, the figure behind the frame counts in the tests below.
constexpr double kFrame = 1.0 / 64.0;

// A task that records the frame it was activated in, then does what it was told.
class ScriptedTask : public LoadingTask {
public:
    // CompleteTwice reports Skipped and then Completed, so a test can tell which of the two was
    // kept. Wait never reports, which leaves the task unfinished for good.
    enum class Then { Complete, CompleteTwice, CompleteThenThrow, Throw, Wait };
    explicit ScriptedTask(Then then) : then_(then) {}
    // Stays -1 until the task is activated, so it cannot be mistaken for a real frame number.
    int64_t activatedAt = -1;

protected:
    void OnActivated() override {
        activatedAt = Engine::Time::FrameCount();
        switch (then_) {
            case Then::Complete:
                Complete(Status::Completed);
                break;
            case Then::CompleteTwice:
                Complete(Status::Skipped);
                Complete(Status::Completed);
                break;
            case Then::CompleteThenThrow:
                Complete(Status::Completed);
                throw std::runtime_error("after completing");
            case Then::Throw:
                throw std::runtime_error("broken task");
            case Then::Wait:
                break;
        }
    }

private:
    Then then_;
};

class GameLoadingTest : public ::testing::Test {
protected:
    // Scene 0 hosts the runner on a kept object, as the start-up scene does; later scenes are empty.
    void UseScenes(int count, bool withRunner = true) {
        // A count of 1 leaves no scene after the start-up one, and withRunner = false leaves scene
        // 0 without a tween runner. Both are used to make loading fall short.
        std::vector<Engine::SceneDefinition> scenes;
        scenes.push_back({"Startup", [withRunner](const Engine::Scene&) {
                              if (!withRunner) return;
                              GameObject* host = GameObject::Create("Host");
                              // The runner has to outlive scene 0, because it is still needed
                              // after the game scene has replaced that scene.
                              GameObject::DontDestroyOnLoad(host);
                              host->AddComponent<Virelo::Tween>()->Init(300, 30, 0);
                          }});
        for (int i = 1; i < count; ++i)
            scenes.push_back({"Scene " + std::to_string(i), [](const Engine::Scene&) {}});
        tw_.world().SetBuildList(std::move(scenes));
        tw_.world().LoadSceneNow(0);
        tw_.Step();
    }

    // Every OnLoading and the end, with the frame and real time each came at.
    struct Seen {
        std::string what;
        int64_t frame;
        double realTime;
    };
    // Must be called before loading starts, or the first reports are missed. The expected state is
    // 0 for a "Loading.." that comes before the scene operation exists, and 1 for reports after
    // that, including "Done".
    void Watch() {
        loading_ = GameLoading::OnLoading().Subscribe([this](float state, const std::string& message) {
            EXPECT_FLOAT_EQ(state,
                            message == "Loading.." && GameLoading::Operation() == nullptr ? 0.0f : 1.0f);
            Note(message);
        });
        finished_ = GameLoading::OnLoadingFinished().Subscribe([this] { Note("finished"); });
    }
    void Note(const std::string& what) {
        seen_.push_back({what, Engine::Time::FrameCount(), Engine::Time::RealtimeSinceStartupAsDouble()});
    }
    // Returns the earliest match, or null if there was none. The pointer leads into seen_, so a
    // later Note() can invalidate it; use it before stepping further.
    const Seen* First(const std::string& what) const {
        for (const Seen& s : seen_) {
            if (s.what == what) return &s;
        }
        return nullptr;
    }

    // Declared first and therefore destroyed last: the subscriptions below end while the world and
    // the list they write to still exist.
    EngineTest::TestWorld tw_{kFrame};
    std::vector<Seen> seen_;
    Engine::Subscription loading_;
    Engine::Subscription finished_;
};

// No step is taken after the call, so the operation must already exist when LoadGameScene()
// returns.
TEST_F(GameLoadingTest, WithNoTasksTheSceneLoadStartsInTheSameFrame) {
    UseScenes(2);
    GameLoading::LoadGameScene(nullptr);
    ASSERT_NE(GameLoading::Operation(), nullptr);
    EXPECT_FALSE(GameLoading::Operation()->allowSceneActivation()) << "held back until it has loaded";
    EXPECT_EQ(GameLoading::CurrentMessage(), "Loading..");
}

// With four tasks added, activation falls on frames start, start + 1, start + 2 and start + 3. A
// throw after Complete() leaves the status at Completed, while a throw without it counts as
// Failed; either way the queue moves on.
TEST_F(GameLoadingTest, TasksRunOnePerFrameAndKeepTheirFirstStatus) {
    UseScenes(2);
    auto completes = std::make_shared<ScriptedTask>(ScriptedTask::Then::Complete);
    auto twice = std::make_shared<ScriptedTask>(ScriptedTask::Then::CompleteTwice);
    auto completesThenThrows = std::make_shared<ScriptedTask>(ScriptedTask::Then::CompleteThenThrow);
    auto throws = std::make_shared<ScriptedTask>(ScriptedTask::Then::Throw);
    int twiceRaised = 0;
    // Counts how often the event is raised, since the status alone would not show a second raise.
    Engine::Subscription counted = twice->OnCompleted().Subscribe([&](Status) { ++twiceRaised; });
    for (const auto& task : {completes, twice, completesThenThrows, throws})
        GameLoading::AddTask(task);

    const int64_t start = Engine::Time::FrameCount();
    GameLoading::LoadGameScene(nullptr);
    EXPECT_EQ(completes->activatedAt, start) << "the first task is activated at once";
    EXPECT_EQ(GameLoading::Operation(), nullptr) << "the scene waits for the tasks";
    // Three steps reach the remaining tasks and the fourth leaves room for the scene load to
    // begin.
    tw_.Step(4);

    EXPECT_EQ(twice->activatedAt, start + 1) << "the next task comes the frame after one finished";
    EXPECT_EQ(completesThenThrows->activatedAt, start + 2);
    EXPECT_EQ(throws->activatedAt, start + 3);
    EXPECT_EQ(twice->Status(), Status::Skipped);
    EXPECT_EQ(twiceRaised, 1);
    EXPECT_EQ(completesThenThrows->Status(), Status::Completed);
    EXPECT_EQ(throws->Status(), Status::Failed);
    EXPECT_TRUE(throws->IsFinished());
    EXPECT_NE(GameLoading::Operation(), nullptr) << "the failed task does not stop the loader";
    EXPECT_FALSE(tw_.log().Contains("broken task")) << "a task's failure is not logged";
}

// Two separate moments are measured: the scene becomes active within 0.5 s, that is in fewer than
// 32 frames, while "Done" comes at exactly 2.0 s, 128 frames after the start.
TEST_F(GameLoadingTest, TheSceneActivatesEarlyButLoadingEndsAtTwoSecondsOfRealTime) {
    UseScenes(2);
    Watch();
    std::vector<std::string> order;
    Engine::Subscription last = GameLoading::OnLoadingFinished().Subscribe([&] { order.push_back("event"); });
    const double start = Engine::Time::RealtimeSinceStartupAsDouble();
    GameLoading::LoadGameScene([&] { order.push_back("callback"); });

    int activatedAfter = -1;
    // The cap of 200 frames, a little over 3 s, makes the test fail instead of running forever if
    // loading never ends.
    for (int frame = 1; frame <= 200 && First("finished") == nullptr; ++frame) {
        tw_.Step();
        if (activatedAfter < 0 && Engine::SceneManager::GetActiveScene().buildIndex == 1)
            activatedAfter = frame;
    }
    ASSERT_GT(activatedAfter, 0);
    EXPECT_LT(activatedAfter * kFrame, 0.5) << "activation does not wait for the deadline";

    const Seen* done = First("Done");
    const Seen* finished = First("finished");
    ASSERT_NE(done, nullptr);
    ASSERT_NE(finished, nullptr);
    EXPECT_DOUBLE_EQ(done->realTime - start, GameLoading::kMinimumLoadingSeconds)
        << "the first frame at 2.0 s";
    // The end is raised one frame after "Done" is reported, and the caller's callback runs before
    // the event.
    EXPECT_EQ(finished->frame, done->frame + 1);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "event"}));
    EXPECT_EQ(GameLoading::CurrentMessage(), "Loading..") << "\"Done\" is not stored";
    // Every frame of the scene phase reported "Loading.." with state 1.
    const auto reports =
        std::count_if(seen_.begin(), seen_.end(), [](const Seen& s) { return s.what == "Loading.."; });
    // The scene phase fills nearly all of the 128 frames, so 100 leaves a margin for the frames
    // around it.
    EXPECT_GT(reports, 100);
}

// 200 frames are about 3.1 s, past the 2.0 s minimum, so the missing end is not just a matter of
// waiting longer.
TEST_F(GameLoadingTest, AMissingNextSceneIsReportedAndLoadingNeverEnds) {
    UseScenes(1);
    Watch();
    GameLoading::LoadGameScene(nullptr);
    tw_.Step(200);
    EXPECT_TRUE(tw_.log().Contains(Engine::LogLevel::Error, "[Loading]: First scene is missing!"));
    EXPECT_EQ(First("Done"), nullptr);
    EXPECT_EQ(First("finished"), nullptr);
}

// Without the runner, no operation is made and scene 0 stays active, however many frames go by.
TEST_F(GameLoadingTest, WithoutATweenRunnerNothingIsLoaded) {
    UseScenes(2, false);
    GameLoading::LoadGameScene(nullptr);
    tw_.Step(200);
    EXPECT_EQ(GameLoading::Operation(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 0);
}

// The wait starts once the 2.0 s minimum is over, so the reminder is due at 12.0 s. The test looks
// at 11.5 s and again at 12.5 s. The reminder is only a log line: loading still waits for the
// call.
TEST_F(GameLoadingTest, ManualModeWaitsForReadyToHideAndRemindsAfterTenSeconds) {
    UseScenes(2);
    Watch();
    GameLoading::EnableManualControl();
    GameLoading::MarkAsReadyToHide();  // made before the routine begins: lost
    GameLoading::LoadGameScene(nullptr);
    const std::string reminder =
        "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.";
    tw_.StepSeconds(11.5);  // the wait began at 2.0 s
    EXPECT_EQ(First("Done"), nullptr);
    EXPECT_FALSE(tw_.log().Contains(reminder));
    tw_.StepSeconds(1.0);
    EXPECT_TRUE(tw_.log().Contains(Engine::LogLevel::Error, reminder));
    EXPECT_EQ(First("Done"), nullptr);

    GameLoading::MarkAsReadyToHide();
    // One frame for "Done" and one for the end.
    tw_.Step(2);
    EXPECT_NE(First("Done"), nullptr);
    EXPECT_NE(First("finished"), nullptr);
}

TEST_F(GameLoadingTest, ManualModeMarkedDuringTheScenePhaseEndsWithoutWaitingOrReminding) {
    UseScenes(2);
    Watch();
    GameLoading::EnableManualControl();
    const double start = Engine::Time::RealtimeSinceStartupAsDouble();
    GameLoading::LoadGameScene(nullptr);
    // Ten frames are about 0.16 s: the routine has begun, so the mark counts, but the 2.0 s
    // minimum is still far off and has to be kept.
    tw_.Step(10);
    GameLoading::MarkAsReadyToHide();
    // Runs to about 12.16 s, past the point where a reminder would have been due.
    tw_.StepSeconds(12.0);
    ASSERT_NE(First("Done"), nullptr);
    EXPECT_DOUBLE_EQ(First("Done")->realTime - start, GameLoading::kMinimumLoadingSeconds);
    EXPECT_FALSE(tw_.log().Contains("MarkAsReadyToHide"));
}

// RunTasks() shares the queue and the finished event with LoadGameScene() but leaves out the scene
// phase, so neither an operation nor a "Loading.." report may appear.
TEST_F(GameLoadingTest, RunTasksRunsTheQueueOnlyAndThenFinishes) {
    UseScenes(2);
    Watch();
    auto task = std::make_shared<ScriptedTask>(ScriptedTask::Then::Complete);
    GameLoading::AddTask(task);
    bool called = false;
    GameLoading::RunTasks([&] { called = true; });
    tw_.Step(3);
    EXPECT_EQ(task->Status(), Status::Completed);
    EXPECT_TRUE(called);
    ASSERT_NE(First("finished"), nullptr);
    EXPECT_EQ(First("Loading.."), nullptr) << "no message and no scene";
    EXPECT_EQ(GameLoading::Operation(), nullptr);
}

TEST_F(GameLoadingTest, ATaskThatNeverFinishesHoldsTheLoader) {
    UseScenes(2);
    GameLoading::AddTask(std::make_shared<ScriptedTask>(ScriptedTask::Then::Wait));
    GameLoading::LoadGameScene(nullptr);
    // Well past 2.0 s, which shows that the minimum loading time is not a time limit for tasks.
    tw_.StepSeconds(5.0);
    EXPECT_EQ(GameLoading::Operation(), nullptr);
}

}  // namespace
}  // namespace FrameworkTest
