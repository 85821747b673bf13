#include "gameplay/drops/base_drop_behaviour.h"

#include "gameplay/drops/drop_hooks.h"

namespace Virelo {

void BaseDropBehaviour::Store(const DropData& data, float collectDelay, bool flag) {
    data_ = data.Clone();
    collectDelay_ = collectDelay;
    flag_ = flag;
    picked_ = false;
}

void BaseDropBehaviour::MoveWithRoad() {
    if (onRoad_) return;  // a pooled pickup spawned again must not be moved twice per frame
    onRoad_ = true;
    DropHooks::RegisterRoadMover()(transform());
}

void BaseDropBehaviour::StopMovingWithRoad() {
    if (!onRoad_) return;
    onRoad_ = false;
    DropHooks::UnregisterRoadMover()(transform());
}

}  // namespace Virelo
