/*
 * Turns the road width into drag bounds placed symmetrically about x = 0.
 */
#include "gameplay/movement/sideways_movement_mode.h"

namespace Virelo {

void SidewaysMovementMode::SetRoadWidth(float width) {
    minX = width / -kRoadWidthPerBound;
    maxX = width / kRoadWidthPerBound;
}

}  // namespace Virelo
