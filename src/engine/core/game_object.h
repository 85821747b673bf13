// A named node of the world: a transform, ordered children (through the transform) and components.
// Activity: activeSelf is the object's own flag; activeInHierarchy also needs every parent active, and is
// cached so the hot loops never walk up. All structural changes go through the world, which runs the
// lifecycle hooks in the right order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Engine {

class Component;

class GameObject final : public Object {
public:
    // Use Create; the constructor is public only for the world's factory.
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    // A new active object under the parent (or a root of the active scene when parent is null).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    static GameObject* Create(std::string name, GameObject* parent) {
        return Create(std::move(name), parent != nullptr ? parent->transform() : nullptr);
    }
    // As Create, with a transform of a derived kind (a RectTransform for UI objects).
    template <typename TransformType>
    static GameObject* CreateWithTransform(std::string name, Transform* parent);

    // The first active object with this name, searching roots and their subtrees in order.
    static GameObject* Find(std::string_view name);
    // Moves the object's root out of its scene so that scene loads keep it.
    static void DontDestroyOnLoad(GameObject* object);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // Hidden objects are left out of hierarchy listings and pictures of the scene; they still run.
    bool hidden() const { return hidden_; }
    void SetHidden(bool value) { hidden_ = value; }
    bool keptAcrossLoads() const;
    int sceneHandle() const { return sceneHandle_; }

    Transform* transform() const { return transform_.get(); }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class RoutineScheduler;
    Component* AttachComponent(std::unique_ptr<Component> component);
    void ChangeParent(Transform* newParent, bool worldPositionStays);
    int RootSiblingIndex() const;
    void SetRootSiblingIndex(int index);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    int sceneHandle_ = 0;
    size_t worldIndex_ = 0;  // position in the world's object table
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool hidden_ = false;
    int routineCount_ =
        0;  // routines hosted by this object's components, so deactivation scans only when needed
};

}  // namespace Engine

#include "engine/core/component.h"

namespace Engine {

template <typename TransformType>
GameObject* GameObject::CreateWithTransform(std::string name, Transform* parent) {
    auto* object = Create(std::move(name), parent);
    auto transform = std::make_unique<TransformType>(object);
    // Fresh object: no children yet, so only the parent link moves over.
    Transform* old = object->transform_.get();
    if (old->parent_ != nullptr) {
        Transform* p = old->parent_;
        const int index = old->GetSiblingIndex();
        p->DetachChild(old);
        p->AttachChild(transform.get(), index);
    }
    object->transform_ = std::move(transform);
    return object;
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsDestroyRequested()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->IsDestroyRequested()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
        if (component->IsDestroyRequested()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_.get(); t != nullptr; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace Engine
