/*
 * Answers queries from the current world's time state, looked up on each call, and keeps no state
 * of its own. Delta and current time switch to their fixed-step values while the world is in a
 * fixed step. SetTimeScale is the one call here that changes the world.
 */
#include "engine/time/time.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace Engine {
namespace {
const TimeState& State() {
    return World::Current().time();
}
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = State();
    return static_cast<float>(t.inFixedStep ? t.fixedDelta : t.scaledDelta);
}
float Time::UnscaledDeltaTime() {
    const TimeState& t = State();
    if (t.inFixedStep) return FixedUnscaledDeltaTime();
    return static_cast<float>(t.unscaledDelta);
}
float Time::FixedDeltaTime() {
    return static_cast<float>(State().fixedDelta);
}
float Time::FixedUnscaledDeltaTime() {
    const TimeState& t = State();
    // At scale 0.5 a fixed delta of 0.02 stands for 0.04 unscaled seconds. At scale 0 the division
    // has no answer, so the fixed delta is returned as it is.
    return t.timeScale > 0.0 ? static_cast<float>(t.fixedDelta / t.timeScale)
                             : static_cast<float>(t.fixedDelta);
}
float Time::TimeScale() {
    return static_cast<float>(State().timeScale);
}

void Time::SetTimeScale(float scale) {
    // The finite test is needed for NaN, which would pass the comparison with 0.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Debug::LogWarningf("[Time] Time scale {} refused: it must be a finite value of 0 or more", scale);
        return;
    }
    World::Current().SetTimeScale(scale);
}

float Time::CurrentTime() {
    return static_cast<float>(CurrentTimeAsDouble());
}
double Time::CurrentTimeAsDouble() {
    const TimeState& t = State();
    return t.inFixedStep ? t.FixedTime() : t.scaledTime;
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(World::Current().RealtimeNow());
}
double Time::RealtimeSinceStartupAsDouble() {
    return World::Current().RealtimeNow();
}
float Time::TimeSinceLevelLoad() {
    const TimeState& t = State();
    // Uses the scaled time even inside a fixed step, where CurrentTime gives the fixed time.
    return static_cast<float>(t.scaledTime - t.sceneLoadScaledTime);
}
int64_t Time::FrameCount() {
    return State().frameCount;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

}  // namespace Engine
