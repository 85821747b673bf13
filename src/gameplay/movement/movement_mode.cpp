#include "gameplay/movement/movement_mode.h"

#include <cmath>

#include "gameplay/movement/opposite_mover.h"

namespace Virelo {

void MovementMode::ApplyToMover(OppositeMover& mover) const {
    mover.SetMoving(data_.ObstaclesSpeedEnabled(), data_.ObstaclesSpeed());
}

void MovementMode::DragWithin(const glm::vec2& delta, float minX, float maxX) {
    if (!std::isfinite(delta.x)) return;
    float x = position_.x + delta.x;
    if (x < minX) x = minX;
    if (x > maxX) x = maxX;
    position_.x = x;
}

}  // namespace Virelo
