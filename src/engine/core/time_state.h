// The world's clock readings for the current frame. Scaled time is kept piecewise (a base plus unscaled
// time since the last time-scale change, times the scale) so that with a constant scale it is as exact as
// the clock; fixed steps are counted, and fixed time is their count times the fixed delta.
#pragma once

#include <cstdint>

namespace Engine {

struct TimeState {
    double unscaledDelta = 0.0;
    double scaledDelta = 0.0;
    double fixedDelta = 0.02;
    double timeScale = 1.0;
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double sceneLoadScaledTime = 0.0;
    int64_t frameCount = 0;
    int64_t fixedSteps = 0;
    bool inFixedStep = false;
    // Piecewise scaled time: scaledTime = scaledBase + (unscaledTime - unscaledBase) * timeScale.
    double scaledBase = 0.0;
    double unscaledBase = 0.0;

    double FixedTime() const { return static_cast<double>(fixedSteps) * fixedDelta; }
};

}  // namespace Engine
