// A pool of copies of one template object.
#pragma once

#include "framework/pool/basic_pool.h"

namespace Virelo {

class Pool : public BasicPool<Engine::GameObject> {
public:
    using BasicPool::BasicPool;

    // The C component of GetObject's object; null when there is no object (or it has no C).
    template <typename C>
    C* Get() {
        Engine::GameObject* object = GetObject();
        return object != nullptr ? object->GetComponent<C>() : nullptr;
    }
};

}  // namespace Virelo
