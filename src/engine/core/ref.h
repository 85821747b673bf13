// Weak reference to an object (or to an interface an object implements). It remembers the owner's id and
// reads as null once the owner is destroyed, so code that outlives the current call never holds a raw
// pointer to something that may be gone.
#pragma once

#include <type_traits>

#include "engine/core/object.h"
#include "engine/log/check.h"

namespace Engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    // For T derived from Object.
    Ref(T* target)  // NOLINT(google-explicit-constructor)
        requires std::is_base_of_v<Object, T> : target_(target),
                                                owner_(target != nullptr ? target->Id() : ObjectId{}) {
        ENGINE_ASSERT_MSG(target == nullptr || Object::IsAlive(target), "[Ref] A reference to a dead object");
    }
    // For an interface implemented by an object: the owner decides the lifetime.
    Ref(const Object* owner, T* target)
        : target_(target), owner_(owner != nullptr && target != nullptr ? owner->Id() : ObjectId{}) {
        ENGINE_ASSERT_MSG(owner_.generation == 0 || Object::IsAlive(owner),
                          "[Ref] A reference to a dead object");
    }

    T* Get() const { return Object::Resolve(owner_) != nullptr ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { *this = Ref(); }

    // Same target, whether or not it is still alive.
    bool operator==(const Ref& other) const { return owner_ == other.owner_ && target_ == other.target_; }
    ObjectId OwnerId() const { return owner_; }

private:
    T* target_ = nullptr;
    ObjectId owner_;
};

}  // namespace Engine
