// A count of edits to the scene that passes caching results over it must notice: transforms moved,
// reparented or reordered, objects and components made, destroyed, activated or enabled, and the UI's own
// settings. A pass keeps the count it last ran at and skips its work while the count is the same.
// Edits bump it only when a value really changes, so a settled scene stays settled. Main thread only.
#pragma once

#include <cstdint>

#include "engine/log/check.h"

namespace Engine {

class SceneChanges {
public:
    static uint64_t Count() { return count_; }
    static void Bump() {
        ENGINE_ASSERT_MAIN_THREAD();
        ++count_;
    }

private:
    static inline uint64_t count_ = 1;
};

}  // namespace Engine
