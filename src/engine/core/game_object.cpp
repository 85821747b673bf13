/*
 * Hands the structural work of a game object, such as creation, activation, attachment and
 * reparenting, to the current world. The name search and the layer check are done here. The search
 * goes depth first through the roots in order, testing an object before its children.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace Engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), transform_(std::move(transform)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

namespace {
GameObject* FindIn(GameObject* object, std::string_view name) {
    // An inactive object ends the search of its whole subtree, since nothing below it can be
    // active in the hierarchy.
    if (!object->activeInHierarchy()) return nullptr;
    // An object awaiting destruction is no match itself, but its children are still searched.
    if (object->name() == name && !object->IsDestroyRequested()) return object;
    for (Transform* child : object->transform()->children()) {
        if (GameObject* found = FindIn(child->gameObject(), name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* root : World::Current().Roots()) {
        if (GameObject* found = FindIn(root, name)) return found;
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!Object::IsAlive(object)) return;
    World::Current().KeepAcrossLoads(object);
}

void GameObject::SetLayer(int layer) {
    // A rejected layer is logged and the old one stays: 31 is stored, 32 is not.
    if (layer < 0 || layer > 31) {
        Debug::LogErrorf("[GameObject] Layer {} for {} is outside 0..31", layer, name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    World::Current().SetActive(this, value);
}

bool GameObject::keptAcrossLoads() const {
    // The scene handle itself is the marker, so no separate flag has to be kept in step.
    return sceneHandle_ == kKeptAcrossLoadsSceneHandle;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    return World::Current().AttachComponent(this, std::move(component));
}

void GameObject::ChangeParent(Transform* newParent, bool worldPositionStays) {
    World::Current().ChangeParent(this, newParent, worldPositionStays);
}

int GameObject::RootSiblingIndex() const {
    return World::Current().RootSiblingIndex(this);
}
void GameObject::SetRootSiblingIndex(int index) {
    World::Current().SetRootSiblingIndex(this, index);
}

}  // namespace Engine
