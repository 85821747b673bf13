#include "gameplay/drops/base_drop_behaviour.h"

namespace Virelo {

void BaseDropBehaviour::Store(const DropData& data, float collectDelay, bool flag) {
    data_ = data.Clone();
    collectDelay_ = collectDelay;
    flag_ = flag;
    picked_ = false;
}

// The registry takes a mover once, so a pooled pickup spawned again is not moved twice per step.
void BaseDropBehaviour::MoveWithRoad() {
    Register();
}

void BaseDropBehaviour::StopMovingWithRoad() {
    Unregister();
}

}  // namespace Virelo
