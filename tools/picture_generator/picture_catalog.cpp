#include "picture_catalog.h"

#include <iterator>

#include "recipe_groups.h"

namespace PictureGenerator {

std::vector<PictureRecipe> PictureCatalog::All() {
    std::vector<PictureRecipe> all;
    const auto append = [&all](std::vector<PictureRecipe> group) {
        all.insert(all.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
    };
    append(ContentIconRecipes());
    append(ItemPictureRecipes());
    append(ScreenIconRecipes());
    append(WidgetRecipes());
    append(ScenePictureRecipes());
    return all;
}

}  // namespace PictureGenerator
