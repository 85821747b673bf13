// A moment as the player's wall clock shows it: the instant (UTC, for "time since" arithmetic that daylight
// saving cannot disturb) plus the local UTC offset in force at that instant (for calendar questions such as
// "is this a new day for the daily reward?"). Calendar fields are derived, never stored.
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

struct LocalDateTime {
    struct Fields {
        int year = 1970;
        unsigned month = 1;  // 1..12
        unsigned day = 1;    // 1..31
        unsigned hour = 0;
        unsigned minute = 0;
        unsigned second = 0;
        unsigned millisecond = 0;
        bool operator==(const Fields&) const = default;
    };

    std::chrono::system_clock::time_point instant{};
    std::chrono::seconds utcOffset{0};

    Fields Local() const;
    // The local calendar day, as a day count: equal for two moments on the same local date.
    std::chrono::sys_days LocalDay() const;
    // Elapsed seconds between the two instants; negative if `earlier` is in fact later.
    double SecondsSince(const LocalDateTime& earlier) const;
    // Local calendar days from `earlier` to this (0 on the same date, 1 after local midnight, ...).
    int64_t CalendarDaysSince(const LocalDateTime& earlier) const;
};

}  // namespace Engine
