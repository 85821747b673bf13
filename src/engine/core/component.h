// A component is a piece of behaviour attached to a game object. The world calls its hooks: Awake once
// (when its object is first active), OnEnable/OnDisable as it becomes live or not, Start once before its
// first Update, the per-frame and fixed-step hooks while live, OnDestroy when torn down. Exceptions thrown
// by a hook are caught by the world, logged with the component's tag, and never escape.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
class Routine;
struct RoutineHandle;

// Declares the class name used in log texts and the full namespaced name used for single-instance objects
// (C++ type names are mangled, so each component type says its own name).
#define ENGINE_COMPONENT(Type, FullName)                         \
public:                                                          \
    static constexpr std::string_view kClassName = #Type;        \
    static constexpr std::string_view kFullClassName = FullName; \
    std::string_view ClassName() const override {                \
        return kClassName;                                       \
    }                                                            \
    std::string_view FullClassName() const override {            \
        return kFullClassName;                                   \
    }                                                            \
                                                                 \
private:

// Lower orders run first; ties run in creation order.
#define ENGINE_EXECUTION_ORDER(Order)     \
public:                                   \
    int ExecutionOrder() const override { \
        return Order;                     \
    }

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual std::string_view ClassName() const { return "Component"; }
    virtual std::string_view FullClassName() const { return "Engine.Component"; }
    virtual int ExecutionOrder() const { return 0; }
    // False for a kind with no FixedUpdate, Update or LateUpdate (a renderer that only draws): it then
    // stays out of the per-frame passes, so many of them cost a frame nothing. Its other hooks still run.
    virtual bool ReceivesFrameHooks() const { return true; }
    // "[ClassName]", the prefix of this component's log lines.
    std::string Tag() const;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and awake: the hooks run.
    bool isActiveAndEnabled() const { return live_; }

    template <typename T>
    T* GetComponent() const;

    // Routines hosted by this component stop when it is destroyed or its object deactivated (not when it is
    // merely disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by name, in scaled time. Only registered methods can be called this way.
    void RegisterInvokable(std::string name, std::function<void()> method);
    bool HasInvokable(std::string_view name) const;
    void CallInvokable(std::string_view name);
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class BehaviourList;

    GameObject* gameObject_ = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> invokables_;
    uint64_t serial_ = 0;
    int order_ = 0;
    int updateIndex_ = -1;  // slot in the world's update list, -1 when not in it
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool queuedForStart_ = false;
    bool pendingBatch_ = false;  // created inside a creation batch that has not finished
};

}  // namespace Engine

#include "engine/core/game_object.h"

namespace Engine {
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace Engine
