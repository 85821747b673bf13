// The pool of copies of one template, shared by Pool (entries are the objects) and PoolGeneric (entries are
// a component on each object). The authored fields are public, as the scene builder sets them; a
// constructor that takes a template registers the pool at once, an authored pool when its owner calls
// Init. A failed initialisation leaves the pool unregistered, and every operation that needs it tries
// again. Registered by address, so a pool is neither copied nor moved; it leaves the registry when
// destroyed (its objects stay in the scene).
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template_library.h"
#include "framework/pool/i_pool.h"
#include "framework/pool/pool_manager.h"
#include "framework/pool/pool_support.h"
#include "framework/pool/pooled_list.h"

namespace Virelo {

template <typename T>
class BasicPool : public IPool {
public:
    static constexpr int kDefaultMaxSize = 10;

    std::string prefab;  // the template's name in the template library
    Engine::Ref<Engine::Transform> objectsContainer;
    std::string name;
    bool capSize = false;
    int maxSize = kDefaultMaxSize;

    BasicPool() = default;
    explicit BasicPool(std::string prefabName) : BasicPool(prefabName, prefabName, nullptr) {}
    BasicPool(std::string prefabName, Engine::Transform* container)
        : BasicPool(prefabName, prefabName, container) {}
    BasicPool(std::string prefabName, std::string poolName)
        : BasicPool(std::move(prefabName), std::move(poolName), nullptr) {}
    BasicPool(std::string prefabName, std::string poolName, Engine::Transform* container)
        : prefab(std::move(prefabName)),
          objectsContainer(PoolSupport::ContainerRef(container)),
          name(std::move(poolName)) {
        BasicPool::Init();
    }
    ~BasicPool() override { PoolManager::Forget(this); }
    BasicPool(const BasicPool&) = delete;
    BasicPool& operator=(const BasicPool&) = delete;

    const std::string& Name() const override { return name; }
    int MaxSize() const { return maxSize; }
    bool CapSize() const { return capSize; }
    Engine::Transform* ObjectsContainer() const { return objectsContainer.Get(); }
    const std::string& Prefab() const { return prefab; }
    void SetObjectsContainer(Engine::Transform* container) {
        objectsContainer = PoolSupport::ContainerRef(container);
    }
    bool IsInitialised() const { return initialised_; }
    const std::vector<Engine::Ref<T>>& PooledObjects() const { return entries_.Entries(); }

    void Init() override {
        if (initialised_) return;
        if (!PoolSupport::CheckName(name)) return;
        if (!PoolSupport::CheckPrefab(prefab, name)) return;
        if constexpr (!std::is_same_v<T, Engine::GameObject>) {
            if (!Engine::TemplateLibrary::Carries<T>(prefab)) {
                PoolSupport::LogMissingComponent(T::kClassName, name);
                return;
            }
        }
        entries_ = PooledList<T>();
        PoolManager::AddPool(this);
        initialised_ = true;
    }

    Engine::GameObject* GetObject() override { return PooledList<T>::ObjectOf(TakeEntry()); }

    T* CreateObject(bool active) {
        if (!ReadyToGive()) return nullptr;
        return Create(active);
    }

    void FillTo(int count) override {
        Init();
        if (!initialised_) return;
        while (entries_.Count() < count) {
            if (Create(false) == nullptr) return;  // the template is gone: nothing more can be made
        }
    }

    void ReturnAll(bool resetParent) override {
        if (!initialised_) return;
        Engine::Transform* parent = resetParent ? PoolSupport::ReturnParent(objectsContainer) : nullptr;
        entries_.ReturnAll(resetParent, parent, name);
    }

    void Clear() override {
        if (!initialised_) return;
        entries_.DestroyAll();
    }

protected:
    // A free entry, else a new one unless the pool is capped and full.
    T* TakeEntry() {
        if (!ReadyToGive()) return nullptr;
        if (T* free = entries_.TakeFree(name)) return free;
        if (entries_.Full(capSize, maxSize)) return nullptr;
        return Create(true);
    }

private:
    bool ReadyToGive() {
        Init();
        if (initialised_) return true;
        PoolSupport::LogNotInitialised(name);
        return false;
    }

    T* Create(bool active) {
        Engine::GameObject* copy = PoolSupport::CreateCopy(
            prefab, PoolSupport::LiveContainer(objectsContainer), name, entries_.Count(), active);
        if (copy == nullptr) return nullptr;
        T* entry = nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            entry = copy;
        } else {
            entry = copy->GetComponent<T>();
            if (entry == nullptr) {  // a builder that adds the component only sometimes
                PoolSupport::LogMissingComponent(T::kClassName, name);
                Engine::Object::Destroy(copy);
                return nullptr;
            }
        }
        entries_.Add(entry);
        return entry;
    }

    PooledList<T> entries_;
    bool initialised_ = false;
};

}  // namespace Virelo
