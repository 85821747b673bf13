// Haptics. A pattern alternates off and on durations in milliseconds, starting with "off"; amplitudes
// (0..255, one per pattern entry, or none for the default strength) shape it; `repeat` is the index to
// loop back to, or -1 to play once. Malformed requests are refused with a warning.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                         int repeat) = 0;
    virtual void Cancel() = 0;
};

}  // namespace Engine
