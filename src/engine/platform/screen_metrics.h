// Plain data describing a screen. Rectangles are in pixels with the origin at the bottom-left and y up,
// as phones report their safe area. A refresh rate is a fraction so NTSC-style rates stay exact.
#pragma once

#include <cstdint>

namespace Engine {

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct RefreshRate {
    uint32_t numerator = 60;
    uint32_t denominator = 1;
    double Hertz() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
    bool operator==(const RefreshRate&) const = default;
};

enum class ScreenOrientation { Portrait, Landscape };

// A phone-like portrait screen unless told otherwise.
struct ScreenMetrics {
    ScreenSize size{1080, 2400};
    float dpi = 420.0f;
    ScreenRect safeArea{0, 0, 1080, 2400};
    RefreshRate refreshRate{60, 1};
};

}  // namespace Engine
