// Asking for an object's memory before it is needed: the trigger pass walks colliders, transforms and
// objects scattered over the heap, one cache miss after another unless the next ones are already on their
// way. A hint only: nothing is read. The object must exist (its lines are stepped through by address);
// null is ignored.
#pragma once

#include <cstddef>

namespace Engine {

// One hint per 64 bytes of the object, from its start. An object that straddles lines may leave its last
// few bytes out; asking for every line it touches measured slower, as more requests queue up at once.
template <typename T>
void Prefetch(const T* object) {
    if (object == nullptr) return;
    const char* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; offset < sizeof(T); offset += 64)
        __builtin_prefetch(bytes + offset);
}

}  // namespace Engine
