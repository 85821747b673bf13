// Every live component of one kind, whether its object is active or not, so that the flow can refresh the
// hidden ones too. A component joins when it wakes and leaves when it is destroyed; one that was never
// active has never shown anything, and refreshes itself when it first starts.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace Virelo {

template <typename T>
class ComponentRegistry {
public:
    static void Add(T* component) {
        if (component == nullptr || Contains(component)) return;
        Members().emplace_back(component);
    }
    static void Remove(const T* component) {
        std::erase_if(Members(), [component](const Engine::Ref<T>& ref) {
            return ref.IsNull() || ref.Get() == component;
        });
    }
    // The callback may destroy members; a destroyed one is skipped.
    template <typename Fn>
    static void ForEach(Fn&& fn) {
        const std::vector<Engine::Ref<T>> snapshot = Members();
        for (const Engine::Ref<T>& ref : snapshot) {
            if (T* member = ref.Get()) fn(*member);
        }
    }
    static void Clear() { Members().clear(); }

private:
    static bool Contains(const T* component) {
        return std::any_of(Members().begin(), Members().end(),
                           [component](const Engine::Ref<T>& ref) { return ref.Get() == component; });
    }
    static std::vector<Engine::Ref<T>>& Members() {
        static std::vector<Engine::Ref<T>> members;
        return members;
    }
};

}  // namespace Virelo
