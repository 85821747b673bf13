/*
 * Checks the conversion between an instant with a UTC offset and a 64-bit value that keeps a tick
 * count in the low 62 bits and a kind in the top two. A value of the local kind holds wall clock
 * digits, so reading it back depends on the machine's zone, while a UTC value holds the instant
 * itself. Tests whose result depends on the zone pin it with ScopedTimeZone before they call
 * ToLocal.
 */
#include "framework/save/dot_net_date_time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "framework/save/save_file_codec.h"
#include "framework/save/save_test_files.h"
#include "framework/save/scoped_time_zone.h"

namespace VireloTest {
namespace {

using namespace std::chrono;
using Virelo::DotNetDateTime;

// The instant is in UTC and the offset is kept beside it, not added to it; the wall clock is the
// sum of the two.
Engine::LocalDateTime Moment(sys_seconds instant, seconds offset) {
    Engine::LocalDateTime moment;
    moment.instant = instant;
    moment.utcOffset = offset;
    return moment;
}

// Reads the date and time as UTC, with no zone lookup, so expected values don't depend on the
// machine.
constexpr sys_seconds At(year_month_day date, hours h, minutes m, seconds s) {
    return sys_days(date) + h + m + s;
}

TEST(DotNetDateTime, StoresTheLocalWallClockWithTheLocalKind) {
    // 2024-01-02 03:04:05 on the wall clock, whatever the zone that shows it.
    const auto kolkata = Moment(At(2024y / 1 / 1, 21h, 34min, 5s), hours(5) + minutes(30));
    const auto london = Moment(At(2024y / 1 / 2, 3h, 4min, 5s), seconds(0));
    // In Kolkata 21:34:05 plus 5:30 is 03:04:05 on the next day, so both moments give the same
    // bits. The leading hex digit 8 is binary 1000: its top two bits hold kind 2, local, above the
    // ticks.
    EXPECT_EQ(DotNetDateTime::FromLocal(kolkata).Raw(), 0x88DC0B3F7ABFC080ull);
    EXPECT_EQ(DotNetDateTime::FromLocal(london).Raw(), 0x88DC0B3F7ABFC080ull);
    EXPECT_EQ(DotNetDateTime::FromLocal(london).kind(), DotNetDateTime::Kind::Local);

    auto precise = london;
    precise.instant += microseconds(123456);
    // A tick is 100 ns, so 123456 microseconds must come out as 1234560 ticks, with no rounding to
    // milliseconds or seconds.
    EXPECT_EQ(DotNetDateTime::FromLocal(precise).Ticks() - DotNetDateTime::FromLocal(london).Ticks(),
              1234560);
}

TEST(DotNetDateTime, UtcTicksCountTheInstantWhateverTheZone) {
    const auto london = Moment(At(2024y / 1 / 2, 3h, 4min, 5s), seconds(0));
    // Same instant as London but another offset: FromUtc has to ignore the offset, where FromLocal
    // would give ticks 5.5 hours apart.
    const auto kolkata = Moment(At(2024y / 1 / 2, 3h, 4min, 5s), hours(5) + minutes(30));
    const DotNetDateTime utc = DotNetDateTime::FromUtc(kolkata);
    EXPECT_EQ(utc.kind(), DotNetDateTime::Kind::Utc);
    EXPECT_EQ(utc.Ticks(), 0x08DC0B3F7ABFC080ll) << "2024-01-02 03:04:05 UTC";
    EXPECT_EQ(utc.Ticks(), DotNetDateTime::FromUtc(london).Ticks());
    // Only the instant is compared, because the offset ToLocal returns follows the zone of the
    // machine running the test.
    EXPECT_EQ(utc.ToLocal().instant, kolkata.instant);
}

TEST(DotNetDateTime, WallClockTicksMeanTheMomentOfTheMachinesZone) {
    const Virelo::SaveFileDecodeResult decoded =
        Virelo::SaveFileCodec::Decode(ReadSaveFixture("kolkata.save"));
    ASSERT_NE(decoded.save, nullptr) << decoded.error;
    const DotNetDateTime written = decoded.save->lastExitTime;
    {
        ScopedTimeZone zone("Asia/Kolkata");
        const Engine::LocalDateTime moment = written.ToLocal();
        // The stored digits read 00:15:30 on 16 June; taking away 5:30 gives 18:45:30 on the 15th.
        EXPECT_EQ(moment.instant, At(2024y / 6 / 15, 18h, 45min, 30s));
        EXPECT_EQ(moment.utcOffset, hours(5) + minutes(30));
        EXPECT_EQ(moment.Local(), (Engine::LocalDateTime::Fields{2024, 6, 16, 0, 15, 30, 0}));
        EXPECT_EQ(DotNetDateTime::FromLocal(moment), written);
    }
    {
        ScopedTimeZone zone("UTC");
        // The same ticks in a zone with no offset mean an instant 5.5 hours later than in Kolkata.
        EXPECT_EQ(written.ToLocal().instant, At(2024y / 6 / 16, 0h, 15min, 30s));
    }
}

TEST(DotNetDateTime, UtcTicksAreAnInstantInEveryZone) {
    const int64_t ticks = DotNetDateTime::kUnixEpochTicks + 1718477130LL * 10'000'000;  // 2024-06-15 18:45:30
    // Kind 1, UTC, sits at bit 62, directly above the ticks.
    const auto utc = DotNetDateTime::FromRaw((uint64_t{1} << 62) | static_cast<uint64_t>(ticks));
    ScopedTimeZone zone("America/New_York");
    const Engine::LocalDateTime moment = utc.ToLocal();
    EXPECT_EQ(moment.instant, At(2024y / 6 / 15, 18h, 45min, 30s));
    // The offset is the one in force on that date: New York is on summer time in June, hence -4
    // and not -5.
    EXPECT_EQ(moment.utcOffset, hours(-4));
}

// Ticks reach years 1 to about 14600; the clock holds 1678 to 2262. A fresh save holds 0. Whatever the
// date, the moment keeps its order against ordinary dates and its calendar fields can be asked for.
TEST(DotNetDateTime, DatesBeyondTheClocksRangeClampToItsEnds) {
    ScopedTimeZone zone("Asia/Kolkata");
    const auto ordinary = DotNetDateTime::FromUtc(Moment(At(2024y / 6 / 15, 18h, 45min, 30s), seconds(0)));
    // The ticks must fit in the low 62 bits, or they would run into the kind.
    const auto ofKind = [](DotNetDateTime::Kind kind, uint64_t ticks) {
        return DotNetDateTime::FromRaw((static_cast<uint64_t>(kind) << 62) | ticks);
    };
    const uint64_t year1600 = 504'595'008'000'000'000;  // 1600-01-01 00:00
    const uint64_t year2300 = 725'493'888'000'000'000;  // 2300-01-01 00:00
    struct Case {
        const char* name;
        DotNetDateTime date;
        bool early;
    };
    const Case cases[] = {
        {"a fresh save's zero", DotNetDateTime(), true},
        {"the first tick, UTC", ofKind(DotNetDateTime::Kind::Utc, 0), true},
        {"1600, local", ofKind(DotNetDateTime::Kind::Local, year1600), true},
        {"2300, UTC", ofKind(DotNetDateTime::Kind::Utc, year2300), false},
        {"the last tick, local", ofKind(DotNetDateTime::Kind::Local, DotNetDateTime::kTicksMask), false},
        {"the last tick, UTC", ofKind(DotNetDateTime::Kind::Utc, DotNetDateTime::kTicksMask), false},
    };
    const Engine::LocalDateTime now = ordinary.ToLocal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::LocalDateTime moment = c.date.ToLocal();
        const Engine::LocalDateTime::Fields fields = moment.Local();
        if (c.early) {
            EXPECT_LT(moment.instant, now.instant);
            // From 2024 back to 1678 is about 346 years, more than the 292 a signed 64-bit count
            // of nanoseconds can hold, so this also catches a difference that wraps and changes
            // sign.
            EXPECT_GT(now.SecondsSince(moment), 0.0);
            // The bound is inclusive because the clamped end may itself fall in the boundary year;
            // the same goes for 2262 below.
            EXPECT_LE(fields.year, 1678);
        } else {
            EXPECT_GT(moment.instant, now.instant);
            EXPECT_LT(now.SecondsSince(moment), 0.0);
            EXPECT_GE(fields.year, 2262);
        }
    }
}

}  // namespace
}  // namespace VireloTest
