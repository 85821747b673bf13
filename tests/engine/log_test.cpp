/*
 * Checks that lines below the minimum level never reach a capture, and that a formatted line is
 * recorded with its arguments filled in.
 */
#include <gtest/gtest.h>

#include "engine/log/debug.h"

namespace Engine {
namespace {

TEST(Log, CaptureSeesLinesAtOrAboveTheMinimumLevel) {
    Debug::SetConsoleEnabled(false);
    LogCapture capture;
    Debug::SetMinimumLevel(LogLevel::Warning);
    Debug::Log("dropped");
    Debug::LogWarning("kept warning");
    Debug::LogErrorf("[{}] kept {}", "Tag", 2);
    // The level is shared static state, so it is put back before the checks for whatever test runs
    // next.
    Debug::SetMinimumLevel(LogLevel::Log);

    EXPECT_FALSE(capture.Contains("dropped"));
    EXPECT_EQ(capture.Lines(LogLevel::Warning), std::vector<std::string>{"kept warning"});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Tag] kept 2"));
}

}  // namespace
}  // namespace Engine
