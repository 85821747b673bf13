// Calendar arithmetic uses the C++20 civil calendar (year_month_day over sys_days), which is exact and
// needs no time-zone database: the offset is already known.
#include "engine/platform/local_date_time.h"

namespace Engine {
namespace {

std::chrono::system_clock::time_point LocalWallTime(const LocalDateTime& moment) {
    return moment.instant + moment.utcOffset;
}

}  // namespace

LocalDateTime::Fields LocalDateTime::Local() const {
    using namespace std::chrono;
    const system_clock::time_point wall = LocalWallTime(*this);
    const sys_days day = floor<days>(wall);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(wall - day)};
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            static_cast<unsigned>(time.hours().count()),
            static_cast<unsigned>(time.minutes().count()),
            static_cast<unsigned>(time.seconds().count()),
            static_cast<unsigned>(time.subseconds().count())};
}

std::chrono::sys_days LocalDateTime::LocalDay() const {
    return std::chrono::floor<std::chrono::days>(LocalWallTime(*this));
}

double LocalDateTime::SecondsSince(const LocalDateTime& earlier) const {
    using Seconds = std::chrono::duration<double>;
    int64_t ticks = 0;
    if (!__builtin_sub_overflow(instant.time_since_epoch().count(),
                                earlier.instant.time_since_epoch().count(), &ticks)) {
        return Seconds(std::chrono::system_clock::duration(ticks)).count();
    }
    // Further apart than the clock's ticks can count (about 292 years): whole seconds are precise enough.
    return Seconds(instant.time_since_epoch()).count() - Seconds(earlier.instant.time_since_epoch()).count();
}

int64_t LocalDateTime::CalendarDaysSince(const LocalDateTime& earlier) const {
    return (LocalDay() - earlier.LocalDay()).count();
}

}  // namespace Engine
