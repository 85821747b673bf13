// The system clock with the offset of the process's local time zone (TZ or /etc/localtime) at that instant.
#pragma once

#include "engine/platform/i_local_clock.h"

namespace Engine {

class DesktopLocalClock final : public ILocalClock {
public:
    LocalDateTime Now() const override;
};

}  // namespace Engine
