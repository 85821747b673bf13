#include "engine/platform/desktop_local_clock.h"

#include <ctime>

namespace Engine {

LocalDateTime DesktopLocalClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    LocalDateTime moment;
    moment.instant = now;
    // tm_gmtoff carries the offset including daylight saving; without it, report UTC.
    if (localtime_r(&seconds, &local) != nullptr) moment.utcOffset = std::chrono::seconds(local.tm_gmtoff);
    return moment;
}

}  // namespace Engine
