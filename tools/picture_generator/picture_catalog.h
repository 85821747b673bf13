// Every picture the game loads by name: currency and content icons, the pictures of characters and guns,
// screen icons, button and panel backgrounds, stage previews and the pictures of the test-mode
// advertisements.
#pragma once

#include <vector>

#include "picture_recipe.h"

namespace PictureGenerator {

class PictureCatalog {
public:
    static std::vector<PictureRecipe> All();
};

}  // namespace PictureGenerator
