// What pickups ask of the squad and the road, installed by the squad and road code when they stand; each
// default does nothing (no squad to heal, no squad reset to hear of, a road that does not move).
#pragma once

#include <functional>

#include "engine/event/subscription.h"

namespace Engine {
class Transform;
}

namespace Virelo {

class DropHooks {
public:
    using SquadClearedHandler = std::function<void()>;

    // Heals every character of the squad by the amount, up to each one's maximum.
    static std::function<void(int)>& HealAll();
    // Calls the handler each time the squad is reset, until the subscription goes.
    static std::function<Engine::Subscription(SquadClearedHandler)>& SubscribeSquadCleared();
    // The transform starts or stops moving with the road.
    static std::function<void(Engine::Transform*)>& RegisterRoadMover();
    static std::function<void(Engine::Transform*)>& UnregisterRoadMover();

    static void ResetStatics();
};

}  // namespace Virelo
