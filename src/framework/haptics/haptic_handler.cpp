/*
 * Decides on each Play whether to drop the vibration and how strong to make it, then hands it to
 * Haptic.
 */
#include "framework/haptics/haptic_handler.h"

#include <climits>

#include "engine/time/time.h"
#include "framework/haptics/haptic.h"

namespace Virelo {

void HapticHandler::Play() {
    if (!advancedSettings) {
        Haptic::Play(duration, intensity);
        return;
    }
    const float t = Engine::Time::TimeSinceLevelLoad();
    if (t < lastPlayTime_ + minDelay) return;
    lastPlayTime_ = t;
    if (!dynamicIntensity) {
        Haptic::Play(duration, intensity);
        return;
    }
    // With the defaults, a first play at 5 s resets to step 0 and sets resetTime_ to 6; a repeat
    // at 5.5 s reaches step 1, a fraction of 0.1.
    if (step_ < INT_MAX) ++step_;  // a climb that never pauses stays on the top step
    if (t > resetTime_) step_ = 0;
    resetTime_ = t + intensityResetTime;
    const float fraction =
        intensitySteps > 0 ? static_cast<float>(step_) / static_cast<float>(intensitySteps) : 1.0f;
    Haptic::Play(duration, intensityRange.Lerp(fraction));
}

}  // namespace Virelo
