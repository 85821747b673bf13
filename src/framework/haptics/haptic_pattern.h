// A named sequence of pulses, registered once with the player and played by its id.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/haptics/haptic_event.h"

namespace Virelo {

struct HapticPattern {
    std::string ID;
    std::vector<HapticEvent> Pattern;

    HapticPattern() = default;
    HapticPattern(std::string id, std::vector<HapticEvent> events)
        : ID(std::move(id)), Pattern(std::move(events)) {}
};

}  // namespace Virelo
