/*
 * Holds two replaceable functions through which drops reach the squad. The accessors return
 * references, so assigning to the result installs a handler and calling it runs the current one.
 */
#include "gameplay/drops/drop_hooks.h"

#include "engine/core/startup_stages.h"

namespace Virelo {

namespace {
// The defaults do nothing, so a call before a handler is installed needs no test for an empty
// std::function, which would throw.
struct Hooks {
    std::function<void(int)> healAll = [](int) {};
    std::function<Engine::Subscription(DropHooks::SquadClearedHandler)> subscribeSquadCleared =
        [](const DropHooks::SquadClearedHandler&) { return Engine::Subscription(); };
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "DropHooks.ResetStatics",
                                                   [] { DropHooks::ResetStatics(); });
}  // namespace

std::function<void(int)>& DropHooks::HealAll() {
    return State().healAll;
}
std::function<Engine::Subscription(DropHooks::SquadClearedHandler)>& DropHooks::SubscribeSquadCleared() {
    return State().subscribeSquadCleared;
}

void DropHooks::ResetStatics() {
    // Puts the defaults back, destroying the installed functions and whatever they captured.
    State() = Hooks{};
}

}  // namespace Virelo
