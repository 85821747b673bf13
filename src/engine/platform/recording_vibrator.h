// A vibrator that records what it was asked to do. The desktop has no vibrator (HasVibrator() is false)
// and no platform API level (0) but records anyway so the game's haptics can be observed; tests use the
// same class as their fake, may switch HasVibrator() on, pick an API level, and make every call throw as a
// failing platform bridge would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/i_vibrator.h"
#include "engine/platform/vibration_call.h"

namespace Engine {

class RecordingVibrator final : public IVibrator {
public:
    explicit RecordingVibrator(bool hasVibrator = false, int apiLevel = 0)
        : hasVibrator_(hasVibrator), apiLevel_(apiLevel) {}

    bool HasVibrator() const override;
    int ApiLevel() const override;
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(int64_t milliseconds, int amplitude) override;
    void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                 int repeat) override;
    void Cancel() override;

    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    void SetApiLevel(int level) { apiLevel_ = level; }
    // While set, every call, queries included, throws std::runtime_error with this message.
    void SetFailure(std::optional<std::string> message) { failure_ = std::move(message); }
    const std::vector<VibrationCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    void ThrowIfFailing() const;

    bool hasVibrator_;
    int apiLevel_;
    std::optional<std::string> failure_;
    std::vector<VibrationCall> calls_;
};

}  // namespace Engine
