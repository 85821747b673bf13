#include "backend/settable_clock.h"

namespace Backend {

SettableClock::TimePoint SettableClock::Now() const {
    const std::lock_guard lock(mutex);
    if (fixedNow) return *fixedNow;
    return std::chrono::system_clock::now() + offset;
}

std::int64_t SettableClock::NowMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

void SettableClock::SetNow(TimePoint now) {
    const std::lock_guard lock(mutex);
    fixedNow = now;
}

void SettableClock::Advance(std::chrono::milliseconds step) {
    const std::lock_guard lock(mutex);
    if (fixedNow) {
        *fixedNow += step;
        return;
    }
    offset += step;
}

}  // namespace Backend
