// Runs are rendered in white at full opacity and tinted here: SDL2_ttf's coverage becomes alpha, scaled by
// the run's alpha. Compositing happens in premultiplied form (source-over is then a single multiply-add per
// channel, exact for overlapping runs) and the bitmap is turned into straight alpha at the end.
#include "engine/text/text_rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/log/debug.h"

namespace Engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Divides by 255 rounding to nearest: 100 * 150 = 15000 gives 59, where plain division would give
// 58, and 255 * 255 gives exactly 255.
uint32_t Divide255(uint32_t value) {
    return (value + 127) / 255;
}

// Also true for an empty string, so empty runs are skipped along with blank ones.
bool OnlySpaces(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Rounds up so that a partly covered last pixel keeps its column or row: 10.2 gives 11. A negative
// extent gives 0.
int Side(float extent) {
    return std::clamp(static_cast<int>(std::ceil(extent)), 0, TextRasteriser::MaxSide);
}

// Coverage of one rendered run as an ARGB8888 surface, whatever format SDL2_ttf chose.
SurfacePtr RenderCoverage(TTF_Font* font, const std::string& text) {
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    // A null from either the render or the conversion is passed on to Rasterise, which logs it and
    // goes on to the next run.
    if (!rendered || rendered->format->format == SDL_PIXELFORMAT_ARGB8888) return rendered;
    return SurfacePtr(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void Composite(TextBitmap& target, const SDL_Surface& surface, int left, int top, const Color& color) {
    const std::array<uint8_t, 4> rgba = color.ToBytes();
    // The loop covers only the overlap of surface and bitmap. With left = -3, x starts at 0 and
    // reads the surface from column 3.
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + surface.w, target.width);
    const int y1 = std::min(top + surface.h, target.height);
    for (int y = y0; y < y1; ++y) {
        // Pitch counts bytes and may include padding, so the row is found by byte arithmetic
        // before the cast to pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                            static_cast<ptrdiff_t>(y - top) * surface.pitch);
        for (int x = x0; x < x1; ++x) {
            // The surface is ARGB8888, so the top byte is the alpha; its white colour channels are
            // ignored and the tint comes from rgba.
            const uint32_t coverage = row[x - left] >> 24;
            if (coverage == 0) continue;
            const uint32_t alpha = Divide255(coverage * rgba[3]);
            uint8_t* pixel = &target.pixels[(static_cast<size_t>(y) * target.width + x) * 4];
            // The target stays premultiplied here. Red at alpha 128 over opaque blue gives red
            // 128, blue 127 and alpha 128 + 127 = 255. The two terms are at most alpha and 255 -
            // alpha, so their sum fits a byte.
            for (int c = 0; c < 3; ++c)
                pixel[c] =
                    static_cast<uint8_t>(Divide255(rgba[c] * alpha) + Divide255(pixel[c] * (255 - alpha)));
            pixel[3] = static_cast<uint8_t>(alpha + Divide255(pixel[3] * (255 - alpha)));
        }
    }
}

void Unpremultiply(TextBitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        const uint32_t alpha = bitmap.pixels[i + 3];
        // Alpha 0 would divide by zero and alpha 255 would change nothing. Otherwise a
        // premultiplied 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
        if (alpha == 0 || alpha == 255) continue;
        for (size_t c = 0; c < 3; ++c)
            bitmap.pixels[i + c] = static_cast<uint8_t>(
                std::min<uint32_t>(255, (bitmap.pixels[i + c] * 255 + alpha / 2) / alpha));
    }
}

}  // namespace

TextBitmap TextRasteriser::Rasterise(const TextLayout& layout) {
    TextBitmap bitmap;
    bitmap.width = Side(layout.width);
    bitmap.height = Side(layout.height);
    bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 0);
    if (bitmap.pixels.empty()) return bitmap;

    for (const GlyphRun& run : layout.runs) {
        if (OnlySpaces(run.text) || run.color.a <= 0.0f) continue;
        TTF_Font* font = fonts_.Get(run.font);
        if (!font) continue;
        const SurfacePtr surface = RenderCoverage(font, run.text);
        if (!surface) {
            Debug::LogErrorf("Text: could not render \"{}\": {}", run.text, TTF_GetError());
            continue;
        }
        Composite(bitmap, *surface, static_cast<int>(std::lround(run.x)),
                  static_cast<int>(std::lround(run.y)), run.color);
    }
    // Must come after the last Composite, which reads the pixels already there as premultiplied.
    Unpremultiply(bitmap);
    return bitmap;
}

}  // namespace Engine
