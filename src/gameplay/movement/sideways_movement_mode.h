// The squad stays where it stands and is only dragged sideways; the road's objects come toward it.
#pragma once

#include "gameplay/movement/movement_mode.h"

namespace Virelo {

class SidewaysMovementMode : public MovementMode {
public:
    float minX = 0.0f;
    float maxX = 0.0f;

    SidewaysMovementMode(MovementModeData data, float roadWidth) : MovementMode(std::move(data)) {
        SetRoadWidth(roadWidth);
    }

    void SetRoadWidth(float width);
    void HandleDrag(const glm::vec2& delta) override { DragWithin(delta, minX, maxX); }
    void Advance() override {}
};

}  // namespace Virelo
