// An authored vibration with optional throttling and stepped intensity. Plain: every Play vibrates with
// `duration` and `intensity`. With `advancedSettings`, plays closer than `minDelay` to the last one are
// dropped, and with `dynamicIntensity` quick repeats climb through `intensityRange` in `intensitySteps`
// steps, starting over after a pause longer than `intensityResetTime`. Times are the time since the scene
// loaded. A step count of 0 or less has no steps to climb: every repeat plays the top of the range.
#pragma once

#include <cfloat>

#include "framework/value_pairs/duo_float.h"

namespace Virelo {

struct HapticHandler {
    float duration = 0.1f;
    float intensity = 0.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;
    bool dynamicIntensity = false;
    DuoFloat intensityRange{0.2f, 1.0f};
    int intensitySteps = 10;
    float intensityResetTime = 1.0f;

    void Play();

    int step() const { return step_; }

private:
    float lastPlayTime_ = -FLT_MAX;
    int step_ = 0;
    float resetTime_ = 0.0f;
};

}  // namespace Virelo
