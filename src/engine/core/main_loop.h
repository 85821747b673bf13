// Runs the world's frames until something ends the program, then quits in order: focus lost, then quit,
// on every live component (as a phone does when an app is closed), then the exit work (flushing the
// preferences) and a bounded drain of the background writers. SIGINT and SIGTERM end the loop after the
// current frame, like closing the window does.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class World;

struct MainLoopResult {
    int64_t frames = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    bool endedBySignal = false;
};

class MainLoop {
public:
    static void InstallSignalHandlers();
    // True once SIGINT or SIGTERM arrived.
    static bool SignalReceived();
    static void ResetSignal();

    // Runs frames until quit is requested, a signal arrives, or maxFrames (when >= 0) have run.
    static MainLoopResult Run(World& world, int64_t maxFrames);
    static void OrderlyQuit(World& world, std::chrono::milliseconds drainLimit = std::chrono::seconds(3));

    // Work to do at exit after the quit callbacks, in registration order (the preferences flush).
    static void AddExitStep(std::function<void()> step);
    static void ClearExitSteps();
};

}  // namespace Engine
