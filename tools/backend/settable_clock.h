#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace Backend {

// The time token expiries are measured on. It follows the real clock until a test sets it; from then on
// it stands still and moves only by Advance. Thread-safe: the server reads it while a test moves it.
class SettableClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now() const;
    std::int64_t NowMilliseconds() const;
    void SetNow(TimePoint now);
    void Advance(std::chrono::milliseconds step);

private:
    mutable std::mutex mutex;
    std::optional<TimePoint> fixedNow;
    std::chrono::milliseconds offset{0};
};

}  // namespace Backend
