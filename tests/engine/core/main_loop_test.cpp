/*
 * Runs the main loop for a limited number of frames and checks what ends it, what it reports and
 * which notices a quit sends out. Exit steps and the signal flag belong to the process rather than
 * to a world, so the fixture resets them after every test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/application.h"
#include "engine/core/main_loop.h"
#include "support/recorder.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;

class MainLoopTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::MainLoop::ClearExitSteps();
        Engine::MainLoop::ResetSignal();
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
    Journal journal;
    TestWorld tw;
};

TEST_F(MainLoopTest, OrderlyQuitRaisesFocusLossThenQuitThenRunsTheExitSteps) {
    Engine::GameObject::Create("A")->AddComponent<Recorder>(&journal, "A");
    auto* disabled = Engine::GameObject::Create("B")->AddComponent<Recorder>(&journal, "B");
    // A disabled component gets neither the focus nor the quit notice, hence no B entries below.
    disabled->SetEnabled(false);
    Engine::MainLoop::AddExitStep([&] { journal.push_back("exit step"); });

    const auto result = Engine::MainLoop::Run(tw.world(), 3);
    EXPECT_EQ(result.frames, 3);
    // The default world steps 1/60 s, so 3 frames make 0.05 s.
    EXPECT_DOUBLE_EQ(result.simulatedSeconds, 3.0 / 60.0);
    journal.clear();
    Engine::MainLoop::OrderlyQuit(tw.world());
    EXPECT_THAT(journal, ElementsAre("A.Focus(false)", "A.Quit", "exit step"));
}

TEST_F(MainLoopTest, QuitRequestsAndSignalsEndTheLoopAfterTheCurrentFrame) {
    Engine::Application::Quit();
    EXPECT_EQ(Engine::MainLoop::Run(tw.world(), 100).frames, 0);

    TestWorld fresh;
    Engine::MainLoop::InstallSignalHandlers();
    std::raise(SIGTERM);
    const auto result = Engine::MainLoop::Run(fresh.world(), 100);
    EXPECT_TRUE(result.endedBySignal);
    // The signal was raised before Run, so no frame is stepped at all; endedBySignal names the
    // cause.
    EXPECT_EQ(result.frames, 0);
}

}  // namespace
}  // namespace EngineTest
