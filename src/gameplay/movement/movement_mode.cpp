/*
 * Passes a mover the obstacle speed and its enabled flag from the mode's settings.
 */
#include "gameplay/movement/movement_mode.h"

#include "gameplay/movement/opposite_mover.h"

namespace Virelo {

void MovementMode::ApplyToMover(OppositeMover& mover) const {
    mover.SetMoving(data_.ObstaclesSpeedEnabled(), data_.ObstaclesSpeed());
}

}  // namespace Virelo
