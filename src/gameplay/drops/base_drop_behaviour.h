// The state every pickup shares: its data, whether it was picked, its collect delay, and the flag it was
// spawned with (kept for callers; nothing reads it). A road mover: it comes toward the squad with the rest
// of the road while it lies on it.
#pragma once

#include "gameplay/drops/i_dropable_item.h"
#include "gameplay/movement/opposite_mover.h"

namespace Virelo {

class BaseDropBehaviour : public OppositeMover, public IDropableItem {
public:
    const DropData& Data() const override { return data_; }
    bool IsPicked() const override { return picked_; }
    Engine::GameObject* Object() const override { return gameObject(); }
    bool CanPickUp(const CharacterBehavior& /*character*/) const override { return true; }
    bool Flag() const { return flag_; }
    float CollectDelay() const { return collectDelay_; }

protected:
    void Store(const DropData& data, float collectDelay, bool flag);
    void MoveWithRoad();
    void StopMovingWithRoad();

    DropData data_;
    float collectDelay_ = 0.0f;
    bool picked_ = false;
    bool flag_ = false;
};

}  // namespace Virelo
