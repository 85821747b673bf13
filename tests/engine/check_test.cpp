/*
 * Checks that the guard macros log and return early, that the assertion macros abort or vanish
 * with the build setting, and that calls bound to the main thread abort elsewhere. Two small
 * functions carry the guards and record the guard's line in guardLine, which the tests compare
 * with the text caught by the fixture's log_.
 */
#include "engine/log/check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "support/test_world.h"

namespace Engine {
namespace {

int guardLine = 0;

void IncrementUnlessNegative(int value, int& counter) {
    // The guard must stay on the very next line: anything put between the two, even a comment,
    // makes guardLine wrong and fails the test that looks for it in the log.
    guardLine = __LINE__ + 1;
    ENGINE_FAIL_COND_MSG(value < 0, "negative value");
    ++counter;
}

int HalfOfEven(int value) {
    // The same tie to the next line holds here. Comparing with 0 rather than 1 also catches
    // negative odd numbers, since -3 % 2 is -1.
    guardLine = __LINE__ + 1;
    ENGINE_FAIL_COND_V_MSG(value % 2 != 0, -1, fmt::format("{} is odd", value));
    return value / 2;
}

class Checks : public ::testing::Test {
protected:
    void SetUp() override {
        consoleWas_ = Debug::ConsoleEnabled();
        Debug::SetConsoleEnabled(false);
        // Death tests re-run this program for the statement alone: safe with the threads the tests start.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    void TearDown() override { Debug::SetConsoleEnabled(consoleWas_); }

    LogCapture log_;
    bool consoleWas_ = true;
};

TEST_F(Checks, AGuardLogsItsFileAndLineAndReturnsBeforeTheRest) {
    int counter = 0;
    IncrementUnlessNegative(1, counter);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);

    IncrementUnlessNegative(-1, counter);
    EXPECT_EQ(counter, 1);
    ASSERT_EQ(log_.Count(LogLevel::Error), 1u);
    const std::string line = log_.Lines(LogLevel::Error).front();
    EXPECT_NE(line.find("tests/engine/check_test.cpp:" + std::to_string(guardLine)), std::string::npos)
        << line;
    EXPECT_NE(line.find("negative value"), std::string::npos) << line;
    EXPECT_NE(line.find("value < 0"), std::string::npos) << line;
}

TEST_F(Checks, AValueGuardReturnsItsValueAndLogsItsMessage) {
    EXPECT_EQ(HalfOfEven(8), 4);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);

    EXPECT_EQ(HalfOfEven(7), -1);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "check_test.cpp:" + std::to_string(guardLine) + ": 7 is odd"));
}

TEST_F(Checks, ABrokenAssertionAbortsWithItsFileAndLineOrCompilesAway) {
    int evaluated = 0;
    // A plain if, so both branches must compile in every build. The increment inside the assertion
    // shows whether the condition ran: evaluated ends as 1 with assertions on and 0 without.
    if (ENGINE_ASSERTIONS_ON) {
        ENGINE_ASSERT(++evaluated == 1);
        EXPECT_EQ(evaluated, 1);
        EXPECT_DEATH(ENGINE_ASSERT_MSG(evaluated == 2, "two expected"),
                     "check_test\\.cpp:[0-9]+: two expected \\(evaluated == 2\\)");
    } else {
        // Release builds pay nothing: the condition is not even evaluated.
        ENGINE_ASSERT(++evaluated == 1);
        EXPECT_EQ(evaluated, 0);
    }
}

// What is documented "main thread only" is caught when another thread calls it.
TEST_F(Checks, MainThreadOnlyCallsFromAnotherThreadAbort) {
    if (!ENGINE_ASSERTIONS_ON) GTEST_SKIP() << "assertions are compiled out";
    EngineTest::TestWorld world;
    // These calls have to succeed here first, so that the deaths below come from the thread and
    // not from the call.
    GameObject::Create("made on the main thread");
    Input::InjectPointerDown({1.0f, 2.0f});
    Debug::Log("logged on the main thread");

    // Takes a plain function pointer, so the lambdas passed in cannot capture. Without the join,
    // destroying the thread object would terminate the process with another message and the match
    // would fail.
    const auto offTheMainThread = [](void (*call)()) { std::thread(call).join(); };
    EXPECT_DEATH(offTheMainThread([] { GameObject::Create("made by a worker"); }),
                 "called off the main thread");
    EXPECT_DEATH(offTheMainThread([] {
                     Input::InjectPointerDown({1.0f, 2.0f});
                 }),
                 "called off the main thread");
    EXPECT_DEATH(offTheMainThread([] { Debug::Log("logged by a worker"); }), "called off the main thread");
}

}  // namespace
}  // namespace Engine
