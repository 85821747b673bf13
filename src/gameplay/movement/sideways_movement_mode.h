// The squad stays where it stands and is only dragged sideways; the road's objects come toward it.
#pragma once

#include "gameplay/movement/bounded_movement_mode.h"

namespace Virelo {

class SidewaysMovementMode : public BoundedMovementMode {
public:
    using BoundedMovementMode::BoundedMovementMode;

    void Advance() override {}
};

}  // namespace Virelo
