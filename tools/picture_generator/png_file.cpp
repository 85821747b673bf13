#include "png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace PictureGenerator {

std::string PngFile::Write(const std::filesystem::path& path, const Canvas& canvas) {
    // SDL only reads the pixels here; the surface borrows the canvas's memory instead of copying it.
    static_assert(sizeof(Color) == 4, "a canvas pixel must be four bytes, as in SDL_PIXELFORMAT_RGBA32");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(canvas.pixels().data()), canvas.width(),
                                           canvas.height(), 32, canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return path.string() + ": " + SDL_GetError();
    const int failed = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (failed != 0) return path.string() + ": " + IMG_GetError();
    return {};
}

PngReadResult PngFile::Read(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return {std::nullopt, path.string() + ": " + IMG_GetError()};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return {std::nullopt, path.string() + ": " + SDL_GetError()};
    Canvas canvas(rgba->w, rgba->h);
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = rows + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
            canvas.SetPixel(x, y, {p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(rgba);
    return {std::move(canvas), {}};
}

}  // namespace PictureGenerator
