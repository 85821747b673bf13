/*
 * Sets the sideways limits from the road width and clamps drags to them.
 */
#include "gameplay/movement/bounded_movement_mode.h"

#include <cmath>

namespace Virelo {

void BoundedMovementMode::SetRoadWidth(float width) {
    // A width of 5.4 gives -2 to 2.
    minX = width / -kRoadWidthPerBound;
    maxX = width / kRoadWidthPerBound;
}

void BoundedMovementMode::HandleDrag(const glm::vec2& delta) {
    if (!std::isfinite(delta.x)) return;
    glm::vec3 position = Position();
    position.x += delta.x;
    if (position.x < minX) position.x = minX;
    if (position.x > maxX) position.x = maxX;
    SetPosition(position);
}

}  // namespace Virelo
