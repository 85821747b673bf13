// The desktop stands in for a phone: 1080x2400 at 420 dpi, 60 Hz, safe area = the whole screen, each
// overridable from the command line. An override that makes no sense (a safe area reaching outside the
// screen, a non-positive size) is reported once and the default is kept.
#pragma once

#include <optional>

#include "engine/platform/basic_screen.h"

namespace Engine {

class DesktopScreen final : public BasicScreen {
public:
    DesktopScreen(std::optional<ScreenSize> size, std::optional<ScreenRect> safeArea);

    static ScreenMetrics MetricsFor(std::optional<ScreenSize> size, std::optional<ScreenRect> safeArea);
};

}  // namespace Engine
