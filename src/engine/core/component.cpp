/*
 * Passes a component's requests to the current world and its schedulers, and keeps the component's
 * own table of named methods. RegisterInvokable fills that table and CallInvokable runs an entry
 * from it. Delayed calls reach the invoke scheduler as a component and a name, not as a function.
 */
#include "engine/core/component.h"

#include "engine/core/invoke_scheduler.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"

namespace Engine {

std::string Component::Tag() const {
    std::string tag = "[";
    tag += ClassName();
    tag += "]";
    return tag;
}

// gameObject_ starts null, so this and name() need a component already attached to an object; its
// constructor is too early.
Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetEnabled(bool value) {
    World::Current().SetComponentEnabled(this, value);
}

// The component goes along as host, the same key StopAllRoutines later uses to stop everything it
// started.
RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().routines().Start(this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    World::Current().routines().Stop(handle);
}
void Component::StopAllRoutines() {
    World::Current().routines().StopAllOnHost(this);
}

// Registering a name again replaces its function, so a name has at most one entry.
void Component::RegisterInvokable(std::string name, std::function<void()> method) {
    for (auto& entry : invokables_) {
        if (entry.first == name) {
            entry.second = std::move(method);
            return;
        }
    }
    invokables_.emplace_back(std::move(name), std::move(method));
}

bool Component::HasInvokable(std::string_view name) const {
    for (const auto& entry : invokables_) {
        if (entry.first == name) return true;
    }
    return false;
}

void Component::CallInvokable(std::string_view name) {
    for (auto& entry : invokables_) {
        if (entry.first != name) continue;
        // A copy: the method may register or replace invokables while it runs.
        std::function<void()> method = entry.second;
        method();
        // Return without advancing the loop: the call may have grown invokables_, which
        // invalidates its iterators.
        return;
    }
}

void Component::Invoke(std::string_view method, float delay) {
    World::Current().invokes().Invoke(this, method, delay);
}
void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    World::Current().invokes().Invoke(this, method, delay, repeatRate);
}
void Component::CancelInvoke(std::string_view method) {
    World::Current().invokes().Cancel(this, method);
}
void Component::CancelInvoke() {
    World::Current().invokes().CancelAll(this);
}
bool Component::IsInvoking(std::string_view method) const {
    return World::Current().invokes().IsInvoking(this, method);
}
bool Component::IsInvoking() const {
    return World::Current().invokes().IsInvoking(this);
}

}  // namespace Engine
