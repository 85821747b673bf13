// The squad runs forward along the road at the mode's forward speed while the player drags it sideways.
#pragma once

#include "gameplay/movement/movement_mode.h"

namespace Virelo {

class ClassicMovementMode : public MovementMode {
public:
    float minX = 0.0f;
    float maxX = 0.0f;

    ClassicMovementMode(MovementModeData data, float roadWidth) : MovementMode(std::move(data)) {
        SetRoadWidth(roadWidth);
    }

    void SetRoadWidth(float width);
    void HandleDrag(const glm::vec2& delta) override { DragWithin(delta, minX, maxX); }
    // Runs on the forward speed's value whether or not its flag is on: the flag only sets the squad's
    // running look.
    void Advance() override;
};

}  // namespace Virelo
