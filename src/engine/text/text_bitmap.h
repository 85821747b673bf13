// A rasterised text layout: RGBA8, rows top to bottom, 4 bytes per pixel with no row padding, straight
// (not premultiplied) alpha, ready for an SDL texture with SDL_BLENDMODE_BLEND or a PNG writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4: R, G, B, A

    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    uint8_t AlphaAt(int x, int y) const { return At(x, y)[3]; }
};

}  // namespace Engine
