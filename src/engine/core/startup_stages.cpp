/*
 * Keeps hooks of both stages in one process-wide list in registration order; Run walks it and
 * skips those of the other stage.
 */
#include "engine/core/startup_stages.h"

#include <exception>
#include <vector>

#include "engine/log/debug.h"

namespace Engine {
namespace {

struct Hook {
    StartupStage stage;
    std::string name;
    std::function<void()> run;
};

// Built on first use, because static initialisers in other source files may register before this
// file's own have run.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

}  // namespace

void StartupStages::Register(StartupStage stage, std::string name, std::function<void()> hook) {
    Hooks().push_back(Hook{stage, std::move(name), std::move(hook)});
}

void StartupStages::Run(StartupStage stage) {
    // A copy, so a hook may register another without moving the list under the walk.
    const std::vector<Hook> hooks = Hooks();
    for (const Hook& hook : hooks) {
        if (hook.stage != stage) continue;
        try {
            hook.run();
        } catch (const std::exception& e) {
            Debug::LogErrorf("[Startup] {} failed: {}", hook.name, e.what());
        }
    }
}

size_t StartupStages::Count(StartupStage stage) {
    size_t count = 0;
    for (const Hook& hook : Hooks())
        count += hook.stage == stage ? 1 : 0;
    return count;
}

}  // namespace Engine
