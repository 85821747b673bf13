/*
 * Checks each vibration request and appends the accepted ones to a list in call order. A
 * configured failure is thrown before any argument is looked at, so it wins over a refusal.
 * Refused requests are logged and leave the list unchanged. Whether a vibrator is reported as
 * present has no effect on recording.
 */
#include "engine/platform/recording_vibrator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/debug.h"

namespace Engine {

void RecordingVibrator::ThrowIfFailing() const {
    if (failure_) throw std::runtime_error(*failure_);
}

bool RecordingVibrator::HasVibrator() const {
    ThrowIfFailing();
    return hasVibrator_;
}

int RecordingVibrator::ApiLevel() const {
    ThrowIfFailing();
    return apiLevel_;
}

void RecordingVibrator::Vibrate(int64_t milliseconds) {
    Vibrate(milliseconds, -1);
}

void RecordingVibrator::Vibrate(int64_t milliseconds, int amplitude) {
    ThrowIfFailing();
    if (milliseconds <= 0) {
        Debug::LogWarningf("[Vibrator] refused a vibration of {} ms", milliseconds);
        return;
    }
    // Zero is refused here, though a pattern may use it for a silent step.
    if (amplitude != -1 && (amplitude < 1 || amplitude > 255)) {
        Debug::LogWarningf("[Vibrator] refused a one-shot with amplitude {}", amplitude);
        return;
    }
    calls_.push_back({VibrationCall::Kind::OneShot, milliseconds, {}, {}, -1, amplitude});
}

void RecordingVibrator::Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                                int repeat) {
    ThrowIfFailing();
    // Zero durations are allowed; only negative ones are refused.
    if (pattern.empty() || std::any_of(pattern.begin(), pattern.end(), [](int64_t ms) { return ms < 0; })) {
        Debug::LogWarning("[Vibrator] refused a pattern that is empty or has a negative duration");
        return;
    }
    // An empty amplitude list is valid and skips both amplitude checks.
    if (!amplitudes.empty() && amplitudes.size() != pattern.size()) {
        Debug::LogWarning("[Vibrator] refused a pattern whose amplitudes do not match its durations");
        return;
    }
    if (std::any_of(amplitudes.begin(), amplitudes.end(), [](int a) { return a < 0 || a > 255; })) {
        Debug::LogWarning("[Vibrator] refused a pattern with an amplitude outside 0..255");
        return;
    }
    // -1 means no repeat; a pattern of 4 steps accepts -1 to 3. Without the cast, -1 would convert
    // to a huge unsigned number and be refused.
    if (repeat < -1 || repeat >= static_cast<int>(pattern.size())) {
        Debug::LogWarningf("[Vibrator] refused a pattern with repeat index {}", repeat);
        return;
    }
    calls_.push_back({VibrationCall::Kind::Pattern, 0, pattern, amplitudes, repeat});
}

void RecordingVibrator::Cancel() {
    ThrowIfFailing();
    calls_.push_back({VibrationCall::Kind::Cancel, 0, {}, {}, -1});
}

}  // namespace Engine
