// The display the game draws to, and the two display settings the game may change: the frame rate it
// aims for and how long the screen may stay on without input.
#pragma once

#include "engine/platform/screen_metrics.h"

namespace Engine {

class IScreen {
public:
    static constexpr int PlatformDefaultFrameRate = -1;
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    virtual ~IScreen() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual float Dpi() const = 0;
    virtual ScreenRect SafeArea() const = 0;
    virtual RefreshRate CurrentRefreshRate() const = 0;
    // Landscape only when wider than tall; a square screen counts as portrait.
    ScreenOrientation Orientation() const {
        return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }

    // Frames per second to aim for, or PlatformDefaultFrameRate; any value <= 0 means the default.
    virtual int TargetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // Seconds without input before the screen may dim, or NeverSleep / SystemSetting.
    virtual int SleepTimeout() const = 0;
    virtual void SetSleepTimeout(int timeout) = 0;
};

}  // namespace Engine
