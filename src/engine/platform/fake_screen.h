// Screen for tests: starts as the desktop default, every field settable.
#pragma once

#include "engine/platform/basic_screen.h"

namespace Engine {

class FakeScreen final : public BasicScreen {
public:
    void SetMetrics(const ScreenMetrics& metrics) { metrics_ = metrics; }
    // Also resets the safe area to the whole screen, as a real resize would.
    void SetSize(int width, int height) {
        metrics_.size = {width, height};
        metrics_.safeArea = {0, 0, width, height};
    }
    void SetDpi(float dpi) { metrics_.dpi = dpi; }
    void SetSafeArea(const ScreenRect& area) { metrics_.safeArea = area; }
    void SetRefreshRate(const RefreshRate& rate) { metrics_.refreshRate = rate; }
};

}  // namespace Engine
