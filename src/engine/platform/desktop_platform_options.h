// What the command line may say about the desktop platform. The app parses its flags (with CLI11) into
// this struct; the two geometry flags have parsers here so every front end reads them the same way:
//   --screen WxH          e.g. 1080x2400
//   --safe-area X,Y,W,H   pixels, origin bottom-left, y up, e.g. 0,96,1080,2208
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/screen_metrics.h"

namespace Engine {

struct DesktopPlatformOptions {
    std::string dataFolder;                 // --data-dir; empty: the XDG location
    std::optional<std::string> launchLink;  // --link
    std::optional<ScreenSize> screenSize;   // --screen
    std::optional<ScreenRect> safeArea;     // --safe-area
    std::string appVersion;                 // empty: the build's KESTRUN_VERSION
    std::optional<uint32_t> seed;           // --seed; none: seeded from the clock
    std::string linkOpenerCommand = "xdg-open";
    std::string httpCaFile;  // PEM certificates the HTTP client trusts; empty: the system bundle

    // Strict: positive decimal integers up to 16384, nothing before or after. Nullopt on anything else.
    static std::optional<ScreenSize> ParseScreenSize(std::string_view text);
    // Strict: x,y >= 0 and width,height > 0, decimal integers up to 16384. Nullopt on anything else.
    static std::optional<ScreenRect> ParseSafeArea(std::string_view text);
};

}  // namespace Engine
