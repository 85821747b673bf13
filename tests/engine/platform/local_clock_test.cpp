#include <gtest/gtest.h>

#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>

#include "engine/platform/desktop_local_clock.h"
#include "engine/platform/fake_local_clock.h"

namespace Engine {
namespace {

using namespace std::chrono;

LocalDateTime At(sys_days day, system_clock::duration time, seconds offset) {
    return {day + time, offset};
}

TEST(LocalDateTime, CalendarFieldsFollowTheLocalOffset) {
    // 23:30 UTC on New Year's Eve is already the new year one hour east, and still 18:30 five hours west.
    const sys_days eve = year{2024} / December / 31;
    const LocalDateTime east = At(eve, hours{23} + minutes{30} + milliseconds{250}, hours{1});
    EXPECT_EQ(east.Local(), (LocalDateTime::Fields{2025, 1, 1, 0, 30, 0, 250}));
    const LocalDateTime west = At(eve, hours{23} + minutes{30}, -hours{5});
    EXPECT_EQ(west.Local(), (LocalDateTime::Fields{2024, 12, 31, 18, 30, 0, 0}));
    EXPECT_EQ(At(sys_days{year{2024} / February / 29}, hours{12}, seconds{0}).Local().day, 29u);
}

TEST(LocalDateTime, TimeSinceUsesInstantsAndDaysSinceUsesLocalDates) {
    const sys_days day = year{2025} / March / 10;
    const LocalDateTime lateEvening = At(day, hours{22}, hours{2});  // local 00:00 on the 11th
    const LocalDateTime beforeMidnight = At(day, hours{21} + minutes{59}, hours{2});
    EXPECT_EQ(lateEvening.CalendarDaysSince(beforeMidnight), 1);
    EXPECT_DOUBLE_EQ(lateEvening.SecondsSince(beforeMidnight), 60.0);
    EXPECT_DOUBLE_EQ(beforeMidnight.SecondsSince(lateEvening), -60.0);

    // Flying west changes the offset, not the elapsed time.
    const LocalDateTime afterFlight = At(day, hours{23}, -hours{5});
    EXPECT_DOUBLE_EQ(afterFlight.SecondsSince(beforeMidnight), 3660.0);
    EXPECT_EQ(afterFlight.CalendarDaysSince(beforeMidnight), 0);
}

TEST(FakeLocalClock, StandsStillUntilMoved) {
    FakeLocalClock clock;
    const LocalDateTime start = clock.Now();
    EXPECT_EQ(start.Local(), (LocalDateTime::Fields{2025, 1, 1, 12, 0, 0, 0}));
    EXPECT_EQ(clock.Now().instant, start.instant);

    clock.Advance(hours{36});
    EXPECT_DOUBLE_EQ(clock.Now().SecondsSince(start), 36.0 * 3600.0);
    EXPECT_EQ(clock.Now().CalendarDaysSince(start), 2);
    clock.SetUtcOffset(hours{-13});
    EXPECT_EQ(clock.Now().CalendarDaysSince(start), 1);
}

// Sets TZ for one test and restores it, since localtime_r reads it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(DesktopLocalClock, ReportsNowWithTheLocalZonesOffset) {
    ScopedTimeZone zone("KST-9");  // nine hours east of UTC, no daylight saving
    const auto before = system_clock::now();
    const LocalDateTime now = DesktopLocalClock().Now();
    const auto after = system_clock::now();
    EXPECT_EQ(now.utcOffset, hours{9});
    EXPECT_GE(now.instant, before);
    EXPECT_LE(now.instant, after);
}

}  // namespace
}  // namespace Engine
