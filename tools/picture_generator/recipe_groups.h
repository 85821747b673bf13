// The catalog's recipes, in groups that each keep one kind of picture together.
#pragma once

#include <vector>

#include "picture_recipe.h"

namespace PictureGenerator {

// Currencies (coins, cash, tokens) and the road's gate and upgrade icons.
std::vector<PictureRecipe> ContentIconRecipes();
// The characters and guns that gates and boosters give, named after their content records.
std::vector<PictureRecipe> ItemPictureRecipes();
// The small icons of the screens: settings, pause, close, check, lock, ad badge, arrows, toggles, ...
std::vector<PictureRecipe> ScreenIconRecipes();
// Button, panel and progress bar backgrounds.
std::vector<PictureRecipe> WidgetRecipes();
// Stage previews and the advertisement pictures.
std::vector<PictureRecipe> ScenePictureRecipes();

}  // namespace PictureGenerator
