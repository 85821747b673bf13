// Finds the file of a font family through fontconfig, the way `fc-match "DejaVu Sans:bold"` does, and
// refuses fontconfig's nearest-match substitute: asking for a family that is not installed must fail with
// that family's name rather than quietly give some other face with other metrics. Each locator loads its
// own fontconfig configuration and frees it when it goes, so nothing of fontconfig outlives start-up.
#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

namespace Engine {

struct FontFile {
    std::string path;
    int faceIndex = 0;
    // The family has no bold face: SDL2_ttf emboldens the regular one.
    bool synthesiseBold = false;
};

class FontLocator {
public:
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // nullopt when no installed face belongs to the family; `error` then says so.
    std::optional<FontFile> Find(const std::string& family, bool bold, std::string& error) const;

private:
    FcConfig* config_;
};

}  // namespace Engine
