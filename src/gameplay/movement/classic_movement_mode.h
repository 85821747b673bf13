// The squad runs forward along the road at the mode's forward speed while the player drags it sideways.
#pragma once

#include "gameplay/movement/bounded_movement_mode.h"

namespace Virelo {

class ClassicMovementMode : public BoundedMovementMode {
public:
    using BoundedMovementMode::BoundedMovementMode;

    // Runs on the forward speed's value whether or not its flag is on: the flag only sets the squad's
    // running look.
    void Advance() override;
};

}  // namespace Virelo
