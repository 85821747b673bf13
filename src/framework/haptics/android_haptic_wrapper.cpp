/*
 * Turns seconds and 0..1 intensities into the milliseconds and amplitudes the vibrator service
 * takes. Patterns are converted once, at registration, into both the amplitude form and the off/on
 * form, and stored under a hash of their id; PlayPattern only looks one up and picks the form by
 * API level. Init has to run first, because until it finds a vibrator every play returns early.
 */
#include "framework/haptics/android_haptic_wrapper.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/content/key_hash.h"
#include "engine/platform/i_vibrator.h"
#include "engine/platform/platform_services.h"

namespace Virelo {
namespace {

// Below 2^63, so the conversion is defined; any longer vibration is held here.
constexpr float kMaxMilliseconds = 9.0e18f;

float Clamp01OrZero(float value) {
    if (!(value > 0.0f)) return 0.0f;  // NaN too
    return value < 1.0f ? value : 1.0f;
}

// Relies on position alone to tell off from on, so neighbours of the same kind must be summed.
// Timings {300, 100, 50} with amplitudes {255, 128, 0} give {0, 400, 50}: a 0 ms "off", both
// sounding entries merged, then the silence.
std::vector<int64_t> AlternatingOffOn(const std::vector<int64_t>& timings,
                                      const std::vector<int>& amplitudes) {
    std::vector<int64_t> alternating;
    for (size_t i = 0; i < timings.size(); ++i) {
        const bool on = amplitudes[i] > 0;
        if (alternating.empty() && on) alternating.push_back(0);
        const bool lastOn = alternating.size() % 2 == 0;  // entry 0 is "off", entry 1 "on", ...
        if (!alternating.empty() && on == lastOn) {
            alternating.back() += timings[i];
        } else {
            alternating.push_back(timings[i]);
        }
    }
    return alternating;
}

}  // namespace

int64_t AndroidHapticWrapper::Milliseconds(float seconds) {
    const float milliseconds = seconds * 1000.0f;
    if (!(milliseconds > 0.0f)) return 0;
    if (milliseconds >= kMaxMilliseconds) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(milliseconds);
}

// The added 1 keeps even intensity 0 at amplitude 1, since 0 marks silence in a pattern. An
// intensity of 0.4 gives 102.6, truncated to 102.
int AndroidHapticWrapper::Amplitude(float intensity) {
    return static_cast<int>(Clamp01OrZero(intensity) * 254.0f + 1.0f);
}

// Events are taken in list order. Full-strength pulses at 0 to 0.25 s and 0.5 to 0.75 s give
// timings {250, 250, 250}, amplitudes {255, 0, 255} and legacyTimings {0, 250, 250, 250}. An event
// starting at or before the previous end adds no gap and is simply appended.
AndroidHapticWrapper::AndroidHapticPattern::AndroidHapticPattern(const HapticPattern& pattern) {
    float end = 0.0f;
    for (const HapticEvent& event : pattern.Pattern) {
        if (end < event.StartTime) {
            timings.push_back(Milliseconds(event.StartTime - end));
            amplitudes.push_back(0);
        }
        timings.push_back(Milliseconds(event.Duration));
        amplitudes.push_back(Amplitude(event.Intensity));
        end = event.StartTime + event.Duration;
    }
    legacyTimings = AlternatingOffOn(timings, amplitudes);
}

// Drops every registered pattern, so patterns have to be registered after this call. If the
// platform call throws, hasVibrator_ stays false and later plays do nothing.
void AndroidHapticWrapper::Init() {
    patterns_.clear();
    hasVibrator_ = false;
    SafeInvoke(
        [this] {
            const Engine::IVibrator& vibrator = Engine::PlatformServices::Vibrator();
            const bool hasVibrator = vibrator.HasVibrator();
            apiLevel_ = vibrator.ApiLevel();
            hasVibrator_ = hasVibrator;  // only once both are known
        },
        "Failed to Initialize haptic module!");
}

void AndroidHapticWrapper::Play(float duration, float intensity) {
    if (!hasVibrator_) return;
    const int64_t milliseconds = Milliseconds(duration);
    if (milliseconds <= 0) return;
    SafeInvoke(
        [&] {
            Engine::IVibrator& vibrator = Engine::PlatformServices::Vibrator();
            if (apiLevel_ >= Engine::IVibrator::kAmplitudeApiLevel) {
                vibrator.Vibrate(milliseconds, Amplitude(intensity));
            } else {
                vibrator.Vibrate(milliseconds);
            }
        },
        "Failed to play haptic!");
}

// An id that was never registered is ignored without a log line.
void AndroidHapticWrapper::PlayPattern(const std::string& patternId) {
    const auto found = patterns_.find(Engine::KeyHash(patternId));
    if (found == patterns_.end() || !hasVibrator_) return;
    const AndroidHapticPattern& pattern = found->second;
    if (pattern.timings.empty()) return;  // nothing to play, and the vibrator refuses empty patterns
    SafeInvoke(
        [&] {
            Engine::IVibrator& vibrator = Engine::PlatformServices::Vibrator();
            if (apiLevel_ >= Engine::IVibrator::kAmplitudeApiLevel) {
                vibrator.Vibrate(pattern.timings, pattern.amplitudes, -1);
            } else {
                vibrator.Vibrate(pattern.legacyTimings, {}, -1);
            }
        },
        fmt::format("Failed to play pattern with ID: {}!", patternId));
}

void AndroidHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    // The first pattern under an id wins: try_emplace leaves an existing entry alone and does not
    // convert the new pattern.
    patterns_.try_emplace(Engine::KeyHash(pattern.ID), pattern);
}

}  // namespace Virelo
