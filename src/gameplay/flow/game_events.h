// Process-wide events of the game, raised by the game flow, that the layers above may follow.
#pragma once

#include "framework/callbacks/simple_events.h"

namespace Virelo {

class GameEvents {
public:
    // A counted win of a level.
    static SimpleEvent& OnLevelCompleted();

    static void ResetStatics();
};

}  // namespace Virelo
