// A move-only handle to one handler registered with an Event. Destroying or resetting it removes the
// handler. It holds the event's state weakly, so it is safe to destroy after the event has died.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/event/event_core.h"

namespace Engine {

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    ~Subscription() { Reset(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this == &other) return *this;
        Reset();
        core_ = std::move(other.core_);
        id_ = std::exchange(other.id_, 0);
        return *this;
    }

    // Removes the handler now; a raise in progress skips it if it has not run yet.
    void Reset() {
        if (id_ == 0) return;
        if (auto core = core_.lock()) core->Unsubscribe(id_);
        core_.reset();
        id_ = 0;
    }

    // False once reset, moved from, cleared by the event, or when the event is gone.
    bool Active() const {
        if (id_ == 0) return false;
        auto core = core_.lock();
        return core && core->IsSubscribed(id_);
    }

private:
    std::weak_ptr<Detail::EventCore> core_;
    uint64_t id_ = 0;
};

}  // namespace Engine
