// Base of the process-wide components: the first instance wins and is kept across scene loads; a later
// copy destroys its whole object as soon as it wakes. Instance() makes one on first use (Existing() only
// looks), on a new object named after the type's full name ("Virelo.SaveDataController"). The instance is
// held by a weak reference, so a destroyed one reads as none and the next Instance() makes a fresh one.
//
// T derives from Singleton<T> and declares ENGINE_COMPONENT(T, "Namespace.T"). A subclass that overrides
// Awake calls Singleton<T>::Awake() first.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Virelo {

template <typename T>
class Singleton : public Engine::Component {
public:
    static T* Instance() {
        if (T* live = instance_.Get()) return live;
        Engine::GameObject* object = Engine::GameObject::Create(std::string(T::kFullClassName));
        T* component = object->AddComponent<T>();
        // Set here too: inside a creation batch Awake comes later, and it then finds itself the instance.
        instance_ = component;
        return component;
    }
    // The live instance, or null: never makes one.
    static T* Existing() { return instance_.Get(); }

    void Awake() override {
        const T* live = instance_.Get();
        if (live != nullptr && live != this) {
            Engine::Object::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        Engine::GameObject::DontDestroyOnLoad(gameObject());
    }

private:
    static inline Engine::Ref<T> instance_;
};

}  // namespace Virelo
