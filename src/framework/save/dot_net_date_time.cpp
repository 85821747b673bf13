// The time zone is the C library's (TZ, else /etc/localtime): mktime turns a wall-clock time into an
// instant, localtime_r an instant into its UTC offset. Both run on the main thread only.
//
// The ticks span years 1 to about 14600, while the clock's time point (nanoseconds in 64 bits) holds only
// 1678 to 2262: instants outside that are clamped to its ends, so a fresh save's 0 reads as "long ago"
// and the far future as "far ahead", never as a wrapped-around date.
#include "framework/save/dot_net_date_time.h"

#include <chrono>
#include <ctime>

namespace Virelo {
namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

std::chrono::seconds OffsetAt(std::time_t instant) {
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

// The whole seconds the clock's time point holds, a day in from its ends so that adding a fraction or a
// UTC offset (Local(), LocalDay()) cannot overflow either.
constexpr std::time_t kClampMargin = 24 * 60 * 60;
constexpr std::time_t kEarliestSecond =
    std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::time_point::min())
        .time_since_epoch()
        .count() +
    kClampMargin;
constexpr std::time_t kLatestSecond =
    std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::time_point::max())
        .time_since_epoch()
        .count() -
    kClampMargin;

std::chrono::system_clock::time_point ClampedInstant(std::time_t second,
                                                     std::chrono::system_clock::duration fraction) {
    if (second < kEarliestSecond) return std::chrono::system_clock::from_time_t(kEarliestSecond);
    if (second > kLatestSecond) return std::chrono::system_clock::from_time_t(kLatestSecond);
    return std::chrono::system_clock::from_time_t(second) + fraction;
}

}  // namespace

DotNetDateTime DotNetDateTime::FromLocal(const Engine::LocalDateTime& moment) {
    const auto wall = std::chrono::floor<TickDuration>(moment.instant + moment.utcOffset);
    const int64_t ticks = kUnixEpochTicks + wall.time_since_epoch().count();
    const auto local = static_cast<uint64_t>(Kind::Local) << 62;
    return DotNetDateTime(local | (static_cast<uint64_t>(ticks) & kTicksMask));
}

DotNetDateTime DotNetDateTime::FromUtc(const Engine::LocalDateTime& moment) {
    const auto instant = std::chrono::floor<TickDuration>(moment.instant);
    const int64_t ticks = kUnixEpochTicks + instant.time_since_epoch().count();
    const auto utc = static_cast<uint64_t>(Kind::Utc) << 62;
    return DotNetDateTime(utc | (static_cast<uint64_t>(ticks) & kTicksMask));
}

Engine::LocalDateTime DotNetDateTime::ToLocal() const {
    using namespace std::chrono;
    const TickDuration sinceEpoch(Ticks() - kUnixEpochTicks);
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    const auto fraction = duration_cast<system_clock::duration>(sinceEpoch - wholeSeconds);

    Engine::LocalDateTime moment;
    if (kind() == Kind::Utc) {
        const auto instant = static_cast<std::time_t>(wholeSeconds.count());
        moment.instant = ClampedInstant(instant, fraction);
        moment.utcOffset = OffsetAt(instant);
        return moment;
    }
    // The wall-clock fields, read as if they were UTC, then placed in the local zone by mktime.
    const auto wall = static_cast<std::time_t>(wholeSeconds.count());
    std::tm fields{};
    gmtime_r(&wall, &fields);
    fields.tm_isdst = -1;
    std::time_t instant = std::mktime(&fields);
    if (instant == static_cast<std::time_t>(-1)) instant = wall;  // outside what the zone rules cover
    moment.instant = ClampedInstant(instant, fraction);
    moment.utcOffset = seconds(wall - instant);
    return moment;
}

}  // namespace Virelo
