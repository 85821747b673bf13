// Wall clock for tests: stands still at a fixed moment (2025-01-01 12:00 UTC, offset 0) until set or
// advanced.
#pragma once

#include "engine/platform/i_local_clock.h"

namespace Engine {

class FakeLocalClock final : public ILocalClock {
public:
    FakeLocalClock();

    LocalDateTime Now() const override { return now_; }

    void Set(const LocalDateTime& moment) { now_ = moment; }
    void SetUtcOffset(std::chrono::seconds offset) { now_.utcOffset = offset; }
    void Advance(std::chrono::system_clock::duration by) { now_.instant += by; }

private:
    LocalDateTime now_;
};

}  // namespace Engine
