// One request a RecordingVibrator saw, in the form a test would compare against.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct VibrationCall {
    enum class Kind { OneShot, Pattern, Cancel };
    Kind kind = Kind::OneShot;
    int64_t milliseconds = 0;  // OneShot only
    std::vector<int64_t> pattern;
    std::vector<int> amplitudes;
    int repeat = -1;
    int amplitude = -1;  // OneShot only: 1..255, or -1 for the device's default strength

    bool operator==(const VibrationCall&) const = default;
};

}  // namespace Engine
