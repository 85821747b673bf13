/*
 * Steps the world frame by frame until a frame limit, a quit request or a signal stops it, and
 * carries out the shutdown sequence as a separate call. The signal handler and the loop share one
 * flag, which stays set until ResetSignal. Exit steps sit in one list for the whole process and
 * run in the order they were added.
 */
#include "engine/core/main_loop.h"

#include <csignal>

#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/thread/worker_pool.h"

namespace Engine {
namespace {

volatile std::sig_atomic_t signalReceived = 0;

// Does nothing but set the flag, since very little else is allowed inside a signal handler; the
// loop reads it between frames.
void OnSignal(int) {
    signalReceived = 1;
}

std::vector<std::function<void()>>& ExitSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

}  // namespace

void MainLoop::InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool MainLoop::SignalReceived() {
    return signalReceived != 0;
}
void MainLoop::ResetSignal() {
    signalReceived = 0;
}

MainLoopResult MainLoop::Run(World& world, int64_t maxFrames) {
    MainLoopResult result;
    const auto start = std::chrono::steady_clock::now();
    while (maxFrames < 0 || result.frames < maxFrames) {
        if (SignalReceived()) {
            result.endedBySignal = true;
            break;
        }
        // Tested before each step, so a quit requested during a frame lets that frame complete.
        // With maxFrames 0 no frame runs at all.
        if (world.QuitRequested()) break;
        world.Step();
        ++result.frames;
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // This is the world's own clock reading, whereas wallSeconds covers this call alone.
    result.simulatedSeconds = world.time().unscaledTime;
    return result;
}

void MainLoop::OrderlyQuit(World& world, std::chrono::milliseconds drainLimit) {
    world.RaiseApplicationFocus(false);
    world.RaiseApplicationQuit();
    // A step that throws a standard exception is logged and the later steps still run.
    for (const auto& step : ExitSteps()) {
        try {
            step();
        } catch (const std::exception& e) {
            Debug::LogErrorf("[Application] An exit step failed: {}", e.what());
        }
    }
    if (!WorkerPool::Shared().Drain(drainLimit)) {
        Debug::LogError("[Application] Background work did not finish in time; exiting anyway");
    }
}

void MainLoop::AddExitStep(std::function<void()> step) {
    ExitSteps().push_back(std::move(step));
}
void MainLoop::ClearExitSteps() {
    ExitSteps().clear();
}

}  // namespace Engine
