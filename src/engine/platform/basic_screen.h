// A screen described entirely by a ScreenMetrics value, plus the two settings the game can change. The
// desktop has no real phone display behind it, so both the desktop screen and the test fake are this.
#pragma once

#include "engine/platform/i_screen.h"

namespace Engine {

class BasicScreen : public IScreen {
public:
    explicit BasicScreen(const ScreenMetrics& metrics = {}) : metrics_(metrics) {}

    int Width() const override { return metrics_.size.width; }
    int Height() const override { return metrics_.size.height; }
    float Dpi() const override { return metrics_.dpi; }
    ScreenRect SafeArea() const override { return metrics_.safeArea; }
    RefreshRate CurrentRefreshRate() const override { return metrics_.refreshRate; }

    int TargetFrameRate() const override { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override;
    int SleepTimeout() const override { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) override;

protected:
    ScreenMetrics metrics_;

private:
    int targetFrameRate_ = PlatformDefaultFrameRate;
    int sleepTimeout_ = SystemSetting;
};

}  // namespace Engine
