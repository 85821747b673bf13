// Delivers trigger enter and exit events to the components of both colliders' objects.
//
// An event names two colliders by pointer and id. Each side gets it on every component of its own object
// (disabled ones too, so a trigger can wake a component), unless that object has become inactive or has a
// destroy pending, or either collider no longer exists; the other side is told either way. A receiver may
// tear things down (a scene load inside a callback), so existence is checked before every call, through
// the object registry unless no collider has left the world since the events were collected: a collider
// named by an event cannot be freed without leaving the world first (and the object it sits on outlives
// it), so that count vouches for both colliders and their objects. While it does, delivery also reads ahead
// to ask for the colliders and objects of the next few events, so their cache misses overlap.
//
// Events raised while components run (a collider disabled in a callback) are queued, never delivered
// re-entrantly; the owner drains the queue at the end of its pass or at the world's flush points. Each
// nesting depth of a drain has its own buffer, kept across calls, so nested drains neither allocate in the
// steady state nor disturb an outer drain's buffer.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Collider;

struct TriggerEvent {
    Collider* first = nullptr;
    Collider* second = nullptr;
    ObjectId firstId;
    ObjectId secondId;
    bool enter = false;
};

class TriggerDispatcher {
public:
    void Queue(const TriggerEvent& event) { pending_.push_back(event); }
    bool HasPending() const { return !pending_.empty(); }
    // Colliders that have left the world so far; the physics world reports each departure.
    uint64_t departures() const { return departures_; }
    void NoteDeparture() { ++departures_; }
    // Delivers these events in order (first side, then second side of each). collectedAt: departures()
    // when every collider named was known to be in the world.
    void Deliver(const std::vector<TriggerEvent>& events, uint64_t collectedAt);
    // Delivers the queue, and whatever that delivery queues, until nothing is left.
    void DeliverPending();

private:
    void DeliverSide(Collider* self, ObjectId selfId, Collider* other, ObjectId otherId, bool enter,
                     uint64_t collectedAt) const;
    bool BothExist(Collider* self, ObjectId selfId, Collider* other, ObjectId otherId,
                   uint64_t collectedAt) const;

    std::vector<TriggerEvent> pending_;
    std::deque<std::vector<TriggerEvent>> drainBuffers_;  // one per nesting depth; a deque keeps them put
    size_t depth_ = 0;
    uint64_t departures_ = 0;
};

}  // namespace Engine
