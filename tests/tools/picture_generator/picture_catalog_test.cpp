/*
 * Goes through the whole picture catalog and checks that each recipe can be drawn at its declared
 * size and has a usable, unique name. A recipe added to the catalog is covered without any change
 * here.
 */
#include "picture_generator/picture_catalog.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace PictureGenerator {
namespace {

TEST(PictureCatalogTest, EveryRecipeDrawsAVisiblePictureOfItsDeclaredSize) {
    const std::vector<PictureRecipe> recipes = PictureCatalog::All();
    ASSERT_FALSE(recipes.empty());
    for (const PictureRecipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        // These checks are fatal because the canvas and the draw call below depend on them.
        ASSERT_GT(recipe.width, 0);
        ASSERT_GT(recipe.height, 0);
        ASSERT_TRUE(recipe.draw);
        Canvas canvas(recipe.width, recipe.height);
        recipe.draw(canvas);
        EXPECT_EQ(canvas.width(), recipe.width);
        EXPECT_EQ(canvas.height(), recipe.height);
        EXPECT_FALSE(canvas.IsFullyTransparent());
    }
}

TEST(PictureCatalogTest, NamesAreDistinctSnakeCaseFileNames) {
    // Two recipes of one name would overwrite each other's file.
    const std::regex snakeCase("[a-z][a-z0-9]*(_[a-z0-9]+)*");
    std::set<std::string> seen;
    for (const PictureRecipe& recipe : PictureCatalog::All()) {
        // The whole name must match: "ab_2" passes, while "Ab", "ab__2" and "_ab" fail.
        EXPECT_TRUE(std::regex_match(recipe.name, snakeCase)) << recipe.name;
        // `second` is false when the set already holds the name.
        EXPECT_TRUE(seen.insert(recipe.name).second) << "twice: " << recipe.name;
    }
}

}  // namespace
}  // namespace PictureGenerator
