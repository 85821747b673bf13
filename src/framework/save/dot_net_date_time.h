// A date and time as the .NET formatter stores it: 100-nanosecond ticks since 0001-01-01 00:00 in the low
// 62 bits, and the kind in the top two (0 unspecified, 1 UTC, 2 local, 3 local in the repeated hour
// of a daylight-saving change). Local and unspecified ticks count the wall clock, not an instant, so
// turning them into a moment needs the machine's time zone. The raw bits are kept, so a value read from a
// file is written back unchanged.
#pragma once

#include <cstdint>

#include "engine/platform/local_date_time.h"

namespace Virelo {

class DotNetDateTime {
public:
    enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

    static constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
    // Ticks of 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621355968000000000;

    constexpr DotNetDateTime() = default;
    static constexpr DotNetDateTime FromRaw(uint64_t raw) { return DotNetDateTime(raw); }
    // The wall-clock time of the moment, of local kind.
    static DotNetDateTime FromLocal(const Engine::LocalDateTime& moment);
    // The instant of the moment, of UTC kind.
    static DotNetDateTime FromUtc(const Engine::LocalDateTime& moment);

    constexpr uint64_t Raw() const { return raw_; }
    constexpr int64_t Ticks() const { return static_cast<int64_t>(raw_ & kTicksMask); }
    constexpr Kind kind() const { return static_cast<Kind>(raw_ >> 62); }

    // The moment it names: UTC ticks directly; wall-clock ticks through the machine's time zone.
    Engine::LocalDateTime ToLocal() const;

    bool operator==(const DotNetDateTime&) const = default;

private:
    constexpr explicit DotNetDateTime(uint64_t raw) : raw_(raw) {}

    uint64_t raw_ = 0;
};

}  // namespace Virelo
