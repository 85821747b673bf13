/*
 * Stores the game's frame rate and sleep time-out: a frame rate of zero or less falls back to the
 * platform default, while an unusable time-out leaves the previous one.
 */
#include "engine/platform/basic_screen.h"

#include "engine/log/debug.h"

namespace Engine {

void BasicScreen::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : PlatformDefaultFrameRate;
}

void BasicScreen::SetSleepTimeout(int timeout) {
    if (timeout <= 0 && timeout != NeverSleep && timeout != SystemSetting) {
        Debug::LogWarningf("[Screen] ignored sleep time-out {}: use seconds, NeverSleep or SystemSetting",
                           timeout);
        return;
    }
    sleepTimeout_ = timeout;
}

}  // namespace Engine
