// The player this build always uses: the platform's vibrator service, reached through PlatformServices.
// Init keeps whether a vibrator exists and the device's API level; without a vibrator (the desktop) every
// play is a silent no-op. From API level 26 a play is a one-shot with an amplitude and a pattern a waveform
// (an amplitude per entry); earlier, a plain duration and an off/on pattern.
//
// Seconds become milliseconds in float and are truncated (0.08 s is 80 ms); a duration that is not a
// number, or under a millisecond, plays nothing, and one too large for a 64-bit count is held at the
// largest. Intensities become amplitudes 1..255 ((int)(clamp01(i) * 254 + 1)); one that is not a number
// counts as 0.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/haptics/base_haptic_wrapper.h"

namespace Virelo {

class AndroidHapticWrapper final : public BaseHapticWrapper {
public:
    // A pattern as the vibrator takes it: each event becomes an entry at its amplitude, preceded by a
    // silent entry (amplitude 0) for the gap since the previous event ended, when there is one.
    struct AndroidHapticPattern {
        explicit AndroidHapticPattern(const HapticPattern& pattern);

        std::vector<int64_t> timings;
        std::vector<int> amplitudes;
        // The same entries for devices without amplitudes, whose patterns alternate off and on from "off":
        // runs of silent or sounding entries are merged, and a pattern that starts sounding gets a 0 ms
        // "off".
        std::vector<int64_t> legacyTimings;
    };

    void Init() override;
    void Play(float duration, float intensity) override;
    void PlayPattern(const std::string& patternId) override;
    void RegisterPattern(const HapticPattern& pattern) override;

    static int64_t Milliseconds(float seconds);
    static int Amplitude(float intensity);

    bool hasVibrator() const { return hasVibrator_; }
    int apiLevel() const { return apiLevel_; }

private:
    std::unordered_map<int32_t, AndroidHapticPattern> patterns_;
    bool hasVibrator_ = false;
    int apiLevel_ = 0;
};

}  // namespace Virelo
