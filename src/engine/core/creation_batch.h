// Scope of a two-phase creation: the whole tree is built first, and Awake and OnEnable run over it when the
// outermost batch ends, because components read their children when they are created.
#pragma once

#include "engine/core/world.h"

namespace Engine {

class CreationBatch {
public:
    CreationBatch() { World::Current().BeginCreationBatch(); }
    ~CreationBatch() { World::Current().EndCreationBatch(); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

}  // namespace Engine
