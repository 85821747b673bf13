// Haptics. The device reports its platform API level: from 26 on it takes an amplitude (1..255) with a
// one-shot and plays waveforms, where each pattern entry lasts its duration at its own amplitude (0 is
// off). Earlier levels know only a plain duration and patterns without amplitudes, whose entries alternate
// off and on, starting with "off". `repeat` is the index to loop back to, or -1 to play once. Malformed
// requests are refused with a warning.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class IVibrator {
public:
    // The first API level with amplitudes and waveforms.
    static constexpr int kAmplitudeApiLevel = 26;

    virtual ~IVibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual int ApiLevel() const = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void Vibrate(int64_t milliseconds, int amplitude) = 0;
    virtual void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                         int repeat) = 0;
    virtual void Cancel() = 0;
};

}  // namespace Engine
