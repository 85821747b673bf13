#include "engine/physics/trigger_dispatcher.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/check.h"
#include "engine/physics/collider.h"
#include "engine/physics/prefetch.h"

namespace Engine {
namespace {
// Queued events name a collider that has already left the world: they are always checked in full.
constexpr uint64_t kUnvouched = ~uint64_t{0};

// Delivery chases pointers, event to collider to object to components, into memory the pass has not
// touched, one miss after another. Asking for the colliders of an event some way ahead, and for the objects
// of a nearer one (its colliders have arrived by then), lets those misses overlap. The distances were found
// by measuring: further ahead, the lines are evicted again or not yet there when needed.
constexpr size_t kCollidersAhead = 8;
constexpr size_t kObjectsAhead = 4;

bool IsReceiving(const GameObject* object) {
    return object->activeInHierarchy() && !object->IsDestroyRequested();
}
}  // namespace

void TriggerDispatcher::Deliver(const std::vector<TriggerEvent>& events, uint64_t collectedAt) {
    const size_t count = events.size();
    for (size_t k = 0; k < count; ++k) {
        // The colliders ahead are known to exist only while none has left the world since collection.
        if (collectedAt == departures_) {
            if (k + kCollidersAhead < count) {
                Prefetch(events[k + kCollidersAhead].first);
                Prefetch(events[k + kCollidersAhead].second);
            }
            if (k + kObjectsAhead < count) {
                Prefetch(events[k + kObjectsAhead].first->gameObject());
                Prefetch(events[k + kObjectsAhead].second->gameObject());
            }
        }
        const TriggerEvent& event = events[k];
        DeliverSide(event.first, event.firstId, event.second, event.secondId, event.enter, collectedAt);
        DeliverSide(event.second, event.secondId, event.first, event.firstId, event.enter, collectedAt);
    }
}

void TriggerDispatcher::DeliverPending() {
    while (!pending_.empty()) {
        if (drainBuffers_.size() <= depth_) drainBuffers_.emplace_back();
        std::vector<TriggerEvent>& batch = drainBuffers_[depth_];
        batch.clear();
        batch.swap(pending_);
        ++depth_;
        Deliver(batch, kUnvouched);
        --depth_;
        batch.clear();
    }
}

bool TriggerDispatcher::BothExist(Collider* self, ObjectId selfId, Collider* other, ObjectId otherId,
                                  uint64_t collectedAt) const {
    if (collectedAt == departures_) {
        // The fast path trusts the departure count; a collider freed without leaving the world breaks it.
        ENGINE_ASSERT_MSG(Object::Resolve(selfId) == self && Object::Resolve(otherId) == other,
                          "[TriggerDispatcher] A collider vouched for by the departure count is gone");
        return true;
    }
    return Object::Resolve(selfId) == self && Object::Resolve(otherId) == other;
}

void TriggerDispatcher::DeliverSide(Collider* self, ObjectId selfId, Collider* other, ObjectId otherId,
                                    bool enter, uint64_t collectedAt) const {
    if (!BothExist(self, selfId, other, otherId, collectedAt)) return;
    GameObject* object = self->gameObject();
    if (!IsReceiving(object)) return;
    // Components added by a callback wait for the next event.
    const size_t count = object->components().size();
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) {
            if (!BothExist(self, selfId, other, otherId, collectedAt) || !IsReceiving(object)) return;
            if (i >= object->components().size()) return;
        }
        Component* component = object->components()[i].get();
        if (component->IsDestroyRequested()) continue;
        if (enter) {
            World::Guarded(component, "OnTriggerEnter", [&] { component->OnTriggerEnter(other); });
        } else {
            World::Guarded(component, "OnTriggerExit", [&] { component->OnTriggerExit(other); });
        }
    }
}

}  // namespace Engine
