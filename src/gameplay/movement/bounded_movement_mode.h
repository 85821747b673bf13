// A mode the player drags sideways within bounds the road's width sets: a road w wide lets the squad go
// w / 2.7 to either side of the centre line.
#pragma once

#include "gameplay/movement/movement_mode.h"

namespace Virelo {

class BoundedMovementMode : public MovementMode {
public:
    static constexpr float kRoadWidthPerBound = 2.7f;

    float minX = 0.0f;
    float maxX = 0.0f;

    BoundedMovementMode(const MovementModeData& data, float roadWidth) : MovementMode(data) {
        SetRoadWidth(roadWidth);
    }

    void SetRoadWidth(float width);
    // Moves x by the drag's x (its y is ignored), kept within the bounds. A drag that is not a finite
    // number is dropped, so that bad input cannot leave the squad at no position at all.
    void HandleDrag(const glm::vec2& delta) override;
};

}  // namespace Virelo
