// Writes the game's pictures as RGBA PNG files into the folder given as the only argument (the build runs
// it into build/<preset>/generated/sprites). Every file is read back and checked, so a broken recipe or
// writer fails the build instead of shipping a blank or unreadable picture. Only SDL2_image's PNG support
// is started: no display is needed.
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "picture_catalog.h"
#include "png_file.h"

namespace {

bool WriteAndCheck(const PictureGenerator::PictureRecipe& recipe, const std::filesystem::path& folder) {
    PictureGenerator::Canvas canvas(recipe.width, recipe.height);
    recipe.draw(canvas);
    const auto file = folder / (recipe.name + ".png");
    const std::string written = PictureGenerator::PngFile::Write(file, canvas);
    if (!written.empty()) {
        std::fprintf(stderr, "picture_generator: %s\n", written.c_str());
        return false;
    }
    const PictureGenerator::PngReadResult back = PictureGenerator::PngFile::Read(file);
    if (!back) {
        std::fprintf(stderr, "picture_generator: %s\n", back.error.c_str());
        return false;
    }
    if (back.canvas->width() != recipe.width || back.canvas->height() != recipe.height) {
        std::fprintf(stderr, "picture_generator: %s is %dx%d, expected %dx%d\n", file.c_str(),
                     back.canvas->width(), back.canvas->height(), recipe.width, recipe.height);
        return false;
    }
    if (back.canvas->IsFullyTransparent()) {
        std::fprintf(stderr, "picture_generator: %s is fully transparent\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_generator OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "picture_generator: %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "picture_generator: PNG support unavailable: %s\n", IMG_GetError());
        return 1;
    }
    int failures = 0;
    for (const PictureGenerator::PictureRecipe& recipe : PictureGenerator::PictureCatalog::All()) {
        if (!WriteAndCheck(recipe, folder)) ++failures;
    }
    IMG_Quit();
    return failures == 0 ? 0 : 1;
}
