/*
 * Drives a two-scene world frame by frame and checks asynchronous loading, activation, build-index
 * errors and the manual clock. The fixture's build list fills each scene with one object whose
 * recorder writes lifecycle calls to a shared journal, and the scene tests read that journal after
 * stepping. Time moves only through Step, so frame numbers and seconds can be compared with fixed
 * values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "support/recorder.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::SceneManager;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw.world().SetBuildList({
            {"Boot",
             [this](const Engine::Scene&) {
                 GameObject::Create("BootObject")->AddComponent<Recorder>(&journal, "Boot");
             }},
            {"Game",
             [this](const Engine::Scene&) {
                 GameObject::Create("GameObject")->AddComponent<Recorder>(&journal, "Game");
             }},
        });
        tw.world().LoadSceneNow(0);
    }
    // Declared before tw, so it is destroyed after it; recorders hold a raw pointer here, and
    // calls they log while the world is torn down still need a live journal.
    Journal journal;
    TestWorld tw;
};

class Loader : public Engine::Component {
    ENGINE_COMPONENT(Loader, "EngineTest.Loader")
};

// The operation is taken by value, so the coroutine frame shares ownership across the suspension.
// doneFrame is a plain pointer and must outlive the routine.
Engine::Routine AwaitLoad(std::shared_ptr<Engine::AsyncOperation> operation, int64_t* doneFrame) {
    co_await operation;
    *doneFrame = Engine::Time::FrameCount();
}

TEST_F(SceneTest, AsyncLoadHoldsAtPointNineUntilActivationIsAllowed) {
    auto* kept = GameObject::Create("Kept");
    kept->AddComponent<Recorder>(&journal, "Kept");
    GameObject::DontDestroyOnLoad(kept);
    const Engine::Ref<GameObject> boot(GameObject::Find("BootObject"));
    // Thirty steps make half a second, so one step is 1/60 s.
    tw.Step(30);
    EXPECT_FLOAT_EQ(Engine::Time::TimeSinceLevelLoad(), 0.5f);

    auto operation = SceneManager::LoadSceneAsync(1);
    ASSERT_NE(operation, nullptr);
    operation->SetAllowSceneActivation(false);
    int64_t doneFrame = 0;
    // Started on the kept object, because a routine on a boot object would lose its owner when the
    // scene is replaced.
    kept->GetComponent<Recorder>()->StartRoutine(AwaitLoad(operation, &doneFrame));
    tw.Step(5);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);

    // Drops the entries from the boot phase, so the later match sees only what activation caused.
    journal.clear();
    operation->SetAllowSceneActivation(true);
    tw.Step();  // activated at the end of this frame
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
    EXPECT_TRUE(boot.IsNull());
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_THAT(journal,
                ::testing::IsSupersetOf({"Boot.OnDisable", "Boot.OnDestroy", "Game.Awake", "Game.OnEnable"}));
    EXPECT_FLOAT_EQ(Engine::Time::TimeSinceLevelLoad(), 0.0f);
    tw.Step();
    // 30 + 5 + 1 + 1 steps make frame 37, one after the activating frame 36.
    EXPECT_EQ(doneFrame, 37);  // the waiting routine resumes in the next frame's routine step
}

TEST_F(SceneTest, AnIndexOutsideTheBuildListIsAnError) {
    // The list holds indices 0 and 1, so 2 is the first one past its end.
    EXPECT_EQ(SceneManager::LoadSceneAsync(2), nullptr);
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Error, "build index 2"));
    EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 2);
}

TEST(Time, ManualClockIsExactOverLongRunsAndScaleZeroRunsNoFixedStep) {
    TestWorld tw;
    tw.Step(6000);
    EXPECT_EQ(Engine::Time::FrameCount(), 6000);
    // Exact equality on purpose: 6000 / 60 is 100, whereas summing a rounded 1/60 would drift.
    // 5000 fixed steps in 100 s means 0.02 s each.
    EXPECT_EQ(Engine::Time::CurrentTimeAsDouble(), 100.0);
    EXPECT_EQ(tw.world().time().fixedSteps, 5000);

    Engine::Time::SetTimeScale(0.0f);
    tw.Step(60);
    EXPECT_EQ(tw.world().time().fixedSteps, 5000);
    EXPECT_EQ(Engine::Time::CurrentTimeAsDouble(), 100.0);
    // Unscaled time runs on through the pause: 6060 / 60 = 101.
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledTime(), 101.0f);

    Engine::Time::SetTimeScale(-1.0f);
    // The negative scale is rejected rather than clamped from 1, so the earlier zero stays.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(tw.log().Contains(Engine::LogLevel::Warning, "refused"));
}

}  // namespace
}  // namespace EngineTest
