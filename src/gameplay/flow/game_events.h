// Process-wide events of the game, raised by the game flow, that the layers above may follow.
#pragma once

#include "framework/utils/simple_callbacks.h"

namespace Virelo {

class GameEvents {
public:
    // A counted win of a level.
    static SimpleCallback& OnLevelCompleted();

    static void ResetStatics();
};

}  // namespace Virelo
