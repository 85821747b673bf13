// Finding and calling the handler of an event: the nearest object from the start up through its parents
// with a live (enabled, active) component implementing the interface. Disabled components take nothing.
#pragma once

#include "engine/core/game_object.h"

namespace Engine {

class EventRouting {
public:
    template <typename Handler>
    static Handler* HandlerOn(const GameObject* object) {
        if (object == nullptr || !object->activeInHierarchy()) return nullptr;
        for (const auto& component : object->components()) {
            if (component->IsDestroyRequested() || !component->isActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<Handler*>(component.get())) return handler;
        }
        return nullptr;
    }

    template <typename Handler>
    static GameObject* FindHandler(GameObject* start) {
        for (Transform* t = start != nullptr ? start->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (HandlerOn<Handler>(t->gameObject()) != nullptr) return t->gameObject();
        }
        return nullptr;
    }

    // Calls fn on the handler found from start; returns the object that handled it, or null.
    template <typename Handler, typename Fn>
    static GameObject* Bubble(GameObject* start, Fn&& fn) {
        GameObject* target = FindHandler<Handler>(start);
        if (target != nullptr) fn(*HandlerOn<Handler>(target));
        return target;
    }
};

}  // namespace Engine
