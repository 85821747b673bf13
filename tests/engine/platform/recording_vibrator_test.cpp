#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/platform/recording_vibrator.h"

namespace Engine {
namespace {

TEST(RecordingVibrator, RecordsWellFormedRequestsInOrder) {
    RecordingVibrator vibrator;
    EXPECT_FALSE(vibrator.HasVibrator()) << "the desktop has none";
    vibrator.Vibrate(40);
    vibrator.Vibrate({0, 30, 60, 30}, {0, 255, 0, 128}, 2);
    vibrator.Vibrate({0, 50}, {}, -1);
    vibrator.Cancel();

    using Kind = VibrationCall::Kind;
    const std::vector<VibrationCall> expected = {
        {Kind::OneShot, 40, {}, {}, -1},
        {Kind::Pattern, 0, {0, 30, 60, 30}, {0, 255, 0, 128}, 2},
        {Kind::Pattern, 0, {0, 50}, {}, -1},
        {Kind::Cancel, 0, {}, {}, -1},
    };
    EXPECT_EQ(vibrator.Calls(), expected);
}

TEST(RecordingVibrator, RefusesMalformedRequestsWithAWarning) {
    Debug::SetConsoleEnabled(false);
    LogCapture capture;
    RecordingVibrator vibrator(true);
    vibrator.Vibrate(0);
    vibrator.Vibrate(-5);
    vibrator.Vibrate({}, {}, -1);
    vibrator.Vibrate({0, -10}, {}, -1);
    vibrator.Vibrate({0, 10}, {255}, -1);
    vibrator.Vibrate({0, 10}, {0, 256}, -1);
    vibrator.Vibrate({0, 10}, {}, 2);
    vibrator.Vibrate({0, 10}, {}, -2);
    EXPECT_TRUE(vibrator.Calls().empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 8u);
    Debug::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace Engine
