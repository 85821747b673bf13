/*
 * Drives a RecordingVibrator and compares the list of calls it keeps. Well-formed requests are
 * stored in call order, malformed ones are dropped with a warning, and while a failure is set the
 * calls throw and store nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/debug.h"
#include "engine/platform/recording_vibrator.h"

namespace Engine {
namespace {

TEST(RecordingVibrator, RecordsWellFormedRequestsInOrder) {
    RecordingVibrator vibrator;
    EXPECT_FALSE(vibrator.HasVibrator()) << "the desktop has none";
    vibrator.Vibrate(40);
    vibrator.Vibrate(25, 128);
    vibrator.Vibrate({0, 30, 60, 30}, {0, 255, 0, 128}, 2);
    vibrator.Vibrate({0, 50}, {}, -1);
    vibrator.Cancel();

    using Kind = VibrationCall::Kind;
    // Fields are positional: kind, one-shot duration, timings, amplitudes, repeat index, one-shot
    // amplitude. Vibrate(40) matches an entry that leaves the last at its default, and the
    // HasVibrator query adds no entry.
    const std::vector<VibrationCall> expected = {
        {Kind::OneShot, 40, {}, {}, -1},
        {Kind::OneShot, 25, {}, {}, -1, 128},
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
    vibrator.Vibrate(10, 0);
    vibrator.Vibrate(10, 256);
    vibrator.Vibrate({}, {}, -1);
    vibrator.Vibrate({0, -10}, {}, -1);
    // Two timings with one amplitude differ in length. Further down, repeat index 2 lies past the
    // last timing, index 1, and -2 is below the accepted -1.
    vibrator.Vibrate({0, 10}, {255}, -1);
    vibrator.Vibrate({0, 10}, {0, 256}, -1);
    vibrator.Vibrate({0, 10}, {}, 2);
    vibrator.Vibrate({0, 10}, {}, -2);
    EXPECT_TRUE(vibrator.Calls().empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 10u);
    Debug::SetConsoleEnabled(true);
}

TEST(RecordingVibrator, AFailingBridgeThrowsFromEveryCallUntilCleared) {
    RecordingVibrator vibrator(true, 30);
    vibrator.SetFailure("no service");
    EXPECT_THROW((void)vibrator.HasVibrator(), std::runtime_error);
    EXPECT_THROW((void)vibrator.ApiLevel(), std::runtime_error);
    EXPECT_THROW(vibrator.Vibrate(10, 5), std::runtime_error);
    EXPECT_THROW(vibrator.Vibrate({0, 10}, {}, -1), std::runtime_error);
    EXPECT_TRUE(vibrator.Calls().empty());

    vibrator.SetFailure(std::nullopt);
    EXPECT_EQ(vibrator.ApiLevel(), 30);
    // The count of one also proves that the throwing calls above left nothing behind.
    vibrator.Vibrate(10);
    EXPECT_EQ(vibrator.Calls().size(), 1u);
}

}  // namespace
}  // namespace Engine
