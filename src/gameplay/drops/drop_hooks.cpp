#include "gameplay/drops/drop_hooks.h"

#include "engine/core/startup_stages.h"

namespace Virelo {

namespace {
struct Hooks {
    std::function<void(int)> healAll = [](int) {};
    std::function<Engine::Subscription(DropHooks::SquadClearedHandler)> subscribeSquadCleared =
        [](const DropHooks::SquadClearedHandler&) { return Engine::Subscription(); };
    std::function<void(Engine::Transform*)> registerRoadMover = [](Engine::Transform*) {};
    std::function<void(Engine::Transform*)> unregisterRoadMover = [](Engine::Transform*) {};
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
std::function<void(Engine::Transform*)>& DropHooks::RegisterRoadMover() {
    return State().registerRoadMover;
}
std::function<void(Engine::Transform*)>& DropHooks::UnregisterRoadMover() {
    return State().unregisterRoadMover;
}

void DropHooks::ResetStatics() {
    State() = Hooks{};
}

}  // namespace Virelo
