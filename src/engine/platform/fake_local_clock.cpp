/*
 * Sets the starting instant; nothing here reads the system clock.
 */
#include "engine/platform/fake_local_clock.h"

namespace Engine {

FakeLocalClock::FakeLocalClock() {
    using namespace std::chrono;
    now_.instant = sys_days{year{2025} / January / 1} + hours{12};
}

}  // namespace Engine
