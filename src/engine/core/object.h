// Base of everything that lives in the world and can be destroyed: game objects and their components.
// Every object takes a slot in the process-wide registry (index plus generation); weak references check
// that pair, so a reference to a destroyed object reads as null even when the slot is reused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object

    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // True from the moment Destroy was called (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Deferred: the object is torn down at the end of the current frame. A second call does nothing.
    static void Destroy(Object* object);
    // True while the object exists, whether or not a destroy is pending. The pointer itself must still be
    // valid memory: code that keeps an object past the current call holds a Ref instead.
    static bool IsAlive(const Object* object);
    static Object* Resolve(ObjectId id);

protected:
    friend class World;
    bool destroyRequested_ = false;

private:
    ObjectId id_;
};

}  // namespace Engine
