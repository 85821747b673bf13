// What game code reads of time. Inside a fixed step, DeltaTime is the fixed delta and CurrentTime the
// fixed time, as game code written for fixed steps expects. The clock and the state it reads belong to
// the world (core), which advances them each frame; this is the face of them that game code sees.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float FixedUnscaledDeltaTime();
    static float TimeScale();
    // Negative or non-finite scales are refused with a warning.
    static void SetTimeScale(float scale);
    static float CurrentTime();
    static float UnscaledTime();
    static double CurrentTimeAsDouble();
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    static float TimeSinceLevelLoad();
    static int64_t FrameCount();
    static bool InFixedStep();
};

}  // namespace Engine
