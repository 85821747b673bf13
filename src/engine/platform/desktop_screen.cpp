/*
 * Builds the metrics before the base class is constructed, settling the screen size first because
 * the safe area is judged against it.
 */
#include "engine/platform/desktop_screen.h"

#include "engine/log/debug.h"

namespace Engine {
namespace {

// Subtracts instead of adding, so a huge x and width cannot overflow: on a 1080 wide screen, x 100
// allows a width up to 980.
bool Inside(const ScreenRect& rect, const ScreenSize& size) {
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
           rect.width <= size.width - rect.x && rect.height <= size.height - rect.y;
}

}  // namespace

DesktopScreen::DesktopScreen(std::optional<ScreenSize> size, std::optional<ScreenRect> safeArea)
    : BasicScreen(MetricsFor(size, safeArea)) {}

ScreenMetrics DesktopScreen::MetricsFor(std::optional<ScreenSize> size, std::optional<ScreenRect> safeArea) {
    ScreenMetrics metrics;
    if (size && (size->width <= 0 || size->height <= 0)) {
        Debug::LogWarningf("[Screen] ignored screen size {}x{}", size->width, size->height);
    } else if (size) {
        metrics.size = *size;
    }
    // Taken from the size just settled, so overriding the screen size alone also moves the default
    // safe area.
    metrics.safeArea = {0, 0, metrics.size.width, metrics.size.height};
    if (safeArea && !Inside(*safeArea, metrics.size)) {
        Debug::LogWarningf("[Screen] ignored safe area {},{},{},{}: it does not fit the {}x{} screen",
                           safeArea->x, safeArea->y, safeArea->width, safeArea->height, metrics.size.width,
                           metrics.size.height);
    } else if (safeArea) {
        metrics.safeArea = *safeArea;
    }
    return metrics;
}

}  // namespace Engine
