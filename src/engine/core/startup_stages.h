// Code that must run at fixed points of start-up, before any scene exists: the earliest stage (log
// filtering for release builds, resets of static state) and the stage just before the first scene loads
// (capturing the launch link). Hooks register themselves from static initialisers; the test world reruns
// the earliest stage before each test so that static state never leaks from one test into the next.
#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class StartupStage { Earliest, BeforeFirstScene };

class StartupStages {
public:
    static void Register(StartupStage stage, std::string name, std::function<void()> hook);
    // Runs the stage's hooks in registration order; an exception from one is logged and the rest still run.
    static void Run(StartupStage stage);
    static size_t Count(StartupStage stage);
};

// Registers a hook from a namespace-scope static initialiser.
struct StartupHookRegistration {
    StartupHookRegistration(StartupStage stage, std::string name, std::function<void()> hook) {
        StartupStages::Register(stage, std::move(name), std::move(hook));
    }
};

}  // namespace Engine
