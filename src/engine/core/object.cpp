#include "engine/core/object.h"

#include "engine/core/world.h"
#include "engine/log/check.h"

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

// Slots are never removed, only reused; the generation rises at every release so stale ids stay stale.
struct Registry {
    std::vector<Slot> slots{Slot{}};  // index 0 is never used
    std::vector<uint32_t> freeList;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    ENGINE_ASSERT_MAIN_THREAD();
    Registry& registry = TheRegistry();
    uint32_t index;
    if (!registry.freeList.empty()) {
        index = registry.freeList.back();
        registry.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(registry.slots.size());
        registry.slots.push_back(Slot{});
    }
    Slot& slot = registry.slots[index];
    ENGINE_ASSERT_MSG(slot.object == nullptr, "[Object] A free registry slot still names an object");
    slot.generation += 1;
    if (slot.generation == 0) slot.generation = 1;
    slot.object = this;
    id_ = ObjectId{index, slot.generation};
}

Object::~Object() {
    ENGINE_ASSERT_MAIN_THREAD();
    Registry& registry = TheRegistry();
    ENGINE_ASSERT_MSG(id_.index < registry.slots.size(), "[Object] An object's id is outside the registry");
    Slot& slot = registry.slots[id_.index];
    // Another generation or object here means this memory was already released (or never registered):
    // freeing the slot again would hand it to two objects.
    ENGINE_ASSERT_MSG(slot.object == this && slot.generation == id_.generation,
                      "[Object] An object is destroyed that its registry slot no longer names");
    slot.object = nullptr;
    slot.generation += 1;
    registry.freeList.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
    const Registry& registry = TheRegistry();
    if (id.generation == 0 || id.index >= registry.slots.size()) return nullptr;
    const Slot& slot = registry.slots[id.index];
    if (slot.generation != id.generation) return nullptr;
    ENGINE_ASSERT_MSG(slot.object != nullptr, "[Object] A live generation names no object");
    return slot.object;
}

bool Object::IsAlive(const Object* object) {
    return object != nullptr && Resolve(object->id_) == object;
}

void Object::Destroy(Object* object) {
    if (!IsAlive(object) || object->destroyRequested_) return;
    World::Current().RequestDestroy(object);
}

}  // namespace Engine
