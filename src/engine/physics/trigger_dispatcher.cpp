#include "engine/physics/trigger_dispatcher.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace Engine {
namespace {
bool IsReceiving(const GameObject* object, ObjectId objectId) {
    return Object::Resolve(objectId) == object && object->activeInHierarchy() &&
           !object->IsDestroyRequested();
}
}  // namespace

void TriggerDispatcher::Deliver(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& event : events) {
        DeliverSide(event.first, event.firstId, event.second, event.secondId, event.enter);
        DeliverSide(event.second, event.secondId, event.first, event.firstId, event.enter);
    }
}

void TriggerDispatcher::DeliverPending() {
    while (!pending_.empty()) {
        if (drainBuffers_.size() <= depth_) drainBuffers_.emplace_back();
        std::vector<TriggerEvent>& batch = drainBuffers_[depth_];
        batch.clear();
        batch.swap(pending_);
        ++depth_;
        Deliver(batch);
        --depth_;
        batch.clear();
    }
}

void TriggerDispatcher::DeliverSide(Collider* self, ObjectId selfId, Collider* other, ObjectId otherId,
                                    bool enter) {
    if (Object::Resolve(selfId) != self || Object::Resolve(otherId) != other) return;
    GameObject* object = self->gameObject();
    const ObjectId objectId = object->Id();
    if (!IsReceiving(object, objectId)) return;
    // Components added by a callback wait for the next event.
    const size_t count = object->components().size();
    for (size_t i = 0; i < count; ++i) {
        if (!IsReceiving(object, objectId) || Object::Resolve(otherId) != other) return;
        if (i >= object->components().size()) return;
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
