#include "engine/core/object.h"

#include "engine/core/world.h"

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
    slot.generation += 1;
    if (slot.generation == 0) slot.generation = 1;
    slot.object = this;
    id_ = ObjectId{index, slot.generation};
}

Object::~Object() {
    Registry& registry = TheRegistry();
    Slot& slot = registry.slots[id_.index];
    slot.object = nullptr;
    slot.generation += 1;
    registry.freeList.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
    const Registry& registry = TheRegistry();
    if (id.generation == 0 || id.index >= registry.slots.size()) return nullptr;
    const Slot& slot = registry.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

bool Object::IsAlive(const Object* object) {
    return object != nullptr && Resolve(object->id_) == object;
}

void Object::Destroy(Object* object) {
    if (!IsAlive(object) || object->destroyRequested_) return;
    World::Current().RequestDestroy(object);
}

}  // namespace Engine
