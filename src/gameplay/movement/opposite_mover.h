// The base of every road object that comes toward the squad: obstacles, gates, boosters, enemies, drops,
// the chest and the finish lines. In the fixed step, while a run is active and the mover is set moving, it
// travels along -z at its speed (times its multiplier when that is enabled). The movement manager sets
// every registered mover moving or still from the level's movement mode.
#pragma once

#include "engine/core/component.h"
#include "framework/toggles/toggle_type.h"

namespace Virelo {

class OppositeMover : public Engine::Component {
    ENGINE_COMPONENT(OppositeMover, "Virelo.OppositeMover")
public:
    FloatToggle speedMultiplier;

    bool IsMoving() const { return moving_; }
    float Speed() const { return speed_; }

    virtual void SetMoving(bool moving, float speed);
    // Joins or leaves the movement manager's registry; the current mode sets a joining mover's speed.
    virtual void Register();
    virtual void Unregister();

    void FixedUpdate() override;
    // Kinds that override this call it too (the registry skips a mover gone without leaving, but its
    // entry lingers until the next registration).
    void OnDestroy() override;

protected:
    // Runs after the mover's own step in every fixed step, whether or not it moved.
    virtual void AfterMoverStep() {}

private:
    bool moving_ = false;
    float speed_ = 0.0f;
};

}  // namespace Virelo
