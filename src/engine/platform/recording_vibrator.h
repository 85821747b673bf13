// A vibrator that records what it was asked to do. The desktop has no vibrator (HasVibrator() is false)
// but records anyway so the game's haptics can be observed; tests use the same class as their fake and
// may switch HasVibrator() on.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/i_vibrator.h"
#include "engine/platform/vibration_call.h"

namespace Engine {

class RecordingVibrator final : public IVibrator {
public:
    explicit RecordingVibrator(bool hasVibrator = false) : hasVibrator_(hasVibrator) {}

    bool HasVibrator() const override { return hasVibrator_; }
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                 int repeat) override;
    void Cancel() override;

    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    const std::vector<VibrationCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    bool hasVibrator_;
    std::vector<VibrationCall> calls_;
};

}  // namespace Engine
