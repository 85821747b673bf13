// One generated picture: its file name (without ".png"), its size in pixels, and the code that paints it
// onto a transparent canvas of that size.
#pragma once

#include <functional>
#include <string>

#include "canvas.h"

namespace PictureGenerator {

struct PictureRecipe {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<void(Canvas&)> draw;
};

}  // namespace PictureGenerator
