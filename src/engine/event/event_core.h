// The type-erased face of an event's shared state, as a Subscription sees it. A subscription holds this
// weakly so it can outlive its event; the event's handler type stays out of the subscription's type.
#pragma once

#include <cstdint>

namespace Engine::Detail {

class EventCore {
public:
    virtual ~EventCore() = default;
    // Both are no-ops for an id that was never issued or is already gone.
    virtual void Unsubscribe(uint64_t id) = 0;
    virtual bool IsSubscribed(uint64_t id) const = 0;
};

}  // namespace Engine::Detail
