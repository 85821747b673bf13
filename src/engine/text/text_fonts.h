// The font families the text service opens through fontconfig. Tests name a missing family to see the
// failure path; the game uses the defaults.
#pragma once

#include <string>

namespace Engine {

struct TextFonts {
    std::string primaryFamily = "DejaVu Sans";
    std::string fallbackFamily = "Symbola";
};

}  // namespace Engine
