// What pickups ask of the squad, installed by the squad when it stands; each default does nothing (no squad
// to heal, no squad reset to hear of).
#pragma once

#include <functional>

#include "engine/event/subscription.h"

namespace Virelo {

class DropHooks {
public:
    using SquadClearedHandler = std::function<void()>;

    // Heals every character of the squad by the amount, up to each one's maximum.
    static std::function<void(int)>& HealAll();
    // Calls the handler each time the squad is reset, until the subscription goes.
    static std::function<Engine::Subscription(SquadClearedHandler)>& SubscribeSquadCleared();

    static void ResetStatics();
};

}  // namespace Virelo
