#pragma once

#include <cstdint>
#include <string>

namespace Backend {

// Time stamps in answers: UTC as "2027-01-03T06:02:15.123Z".
class IsoTime {
public:
    static std::string FromMilliseconds(std::int64_t milliseconds);
};

}  // namespace Backend
