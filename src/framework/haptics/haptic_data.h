// A vibration preset: how long (seconds) and how strong (0..1).
#pragma once

namespace Virelo {

struct HapticData {
    float duration = 0.05f;
    float intensity = 0.0f;

    constexpr HapticData() = default;
    constexpr HapticData(float duration, float intensity) : duration(duration), intensity(intensity) {}
};

}  // namespace Virelo
