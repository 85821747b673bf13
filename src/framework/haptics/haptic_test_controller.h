// A component for trying out a long authored vibration by hand; nothing in the game uses it.
#pragma once

#include "engine/core/component.h"
#include "framework/haptics/haptic_handler.h"

namespace Virelo {

class HapticTestController final : public Engine::Component {
    ENGINE_COMPONENT(HapticTestController, "Virelo.HapticTestController")
public:
    HapticHandler longHapticHandler;
};

}  // namespace Virelo
