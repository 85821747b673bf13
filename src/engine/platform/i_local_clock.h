// The player's wall clock, for daily rewards and "last played" stamps. Not a frame timer: it can jump
// when the user changes the clock or the time zone.
#pragma once

#include "engine/platform/local_date_time.h"

namespace Engine {

class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    virtual LocalDateTime Now() const = 0;
};

}  // namespace Engine
