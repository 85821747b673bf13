// The objects one pool (or one template of a multiple pool) has made, in creation order, held by weak
// reference: an object destroyed by someone else reads as gone, is logged on every scan that meets it, and
// keeps its place (a capped pool counts it). T is GameObject or a component class on each copy.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/pool/pool_support.h"

namespace Virelo {

template <typename T>
class PooledList {
public:
    static Engine::GameObject* ObjectOf(T* entry) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return entry;
        } else {
            return entry != nullptr ? entry->gameObject() : nullptr;
        }
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool Full(bool capSize, int maxSize) const { return capSize && Count() >= maxSize; }
    void Add(T* entry) { entries_.emplace_back(entry); }
    const std::vector<Engine::Ref<T>>& Entries() const { return entries_; }

    // The first entry whose object is not active itself, activated; null when every live one is in use.
    // Returns right after the activation, whose hooks may add to this list.
    T* TakeFree(std::string_view poolName) {
        for (const Engine::Ref<T>& ref : entries_) {
            T* entry = Live(ref, poolName);
            if (entry == nullptr) continue;
            Engine::GameObject* object = ObjectOf(entry);
            if (object->activeSelf()) continue;
            object->SetActive(true);
            return entry;
        }
        return nullptr;
    }

    // Deactivates every live entry; with a parent given, moves it there first (null: the scene root).
    // By index with a copied reference: an OnDisable hook may take from or clear this very pool.
    void ReturnAll(bool resetParent, Engine::Transform* parent, std::string_view poolName) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Engine::Ref<T> ref = entries_[i];
            T* entry = Live(ref, poolName);
            if (entry == nullptr) continue;
            Engine::GameObject* object = ObjectOf(entry);
            if (resetParent) object->transform()->SetParent(parent);
            object->SetActive(false);
        }
    }

    void DestroyAll() {
        for (const Engine::Ref<T>& ref : entries_) {
            if (T* entry = ref.Get()) Engine::Object::Destroy(ObjectOf(entry));
        }
        entries_.clear();
    }

private:
    static T* Live(const Engine::Ref<T>& ref, std::string_view poolName) {
        T* entry = ref.Get();
        const bool gone = std::is_same_v<T, Engine::GameObject>
                              ? PoolSupport::IsGone(entry)
                              : PoolSupport::IsGone(entry) || PoolSupport::IsGone(ObjectOf(entry));
        if (!gone) return entry;
        PoolSupport::LogDestroyedEntry(poolName);
        return nullptr;
    }

    std::vector<Engine::Ref<T>> entries_;
};

}  // namespace Virelo
