// One pulse of a haptic pattern; times in seconds, strengths 0..1. Sharpness is authored for platforms
// that shape pulses; the vibrator here has no use for it.
#pragma once

namespace Virelo {

struct HapticEvent {
    float Intensity = 0.0f;
    float Sharpness = 0.0f;
    float StartTime = 0.0f;
    float Duration = 0.0f;
};

}  // namespace Virelo
