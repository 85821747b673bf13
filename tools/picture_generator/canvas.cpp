/*
 * Paints anti-aliased shapes onto a grid of pixels stored row by row. Fill clips a shape's box to
 * the canvas and cuts it into tiles. FillTile skips a tile or treats it as solid after one
 * distance sample where it can, and otherwise works out coverage per pixel. Blend then lays the
 * paint over what is already there.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

namespace PictureGenerator {
namespace {

// Clamping first keeps the rounded value within a byte: -3 becomes 0 and 254.6 becomes 255.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

// Source-over blending of colours not premultiplied by alpha, hence the division by the resulting
// alpha. Opaque white at coverage 0.5 over opaque black gives 127.5, rounded to 128, with alpha
// 255. Over a fully transparent pixel the old colour has no weight, so the source colour stays
// unmixed.
void Blend(Color& target, Color source, float coverage) {
    const float sourceAlpha = static_cast<float>(source.a) / 255.0f * coverage;
    const float targetAlpha = static_cast<float>(target.a) / 255.0f;
    const float alpha = sourceAlpha + targetAlpha * (1.0f - sourceAlpha);
    // Both sides are transparent, and the division below would be by zero.
    if (alpha <= 0.0f) return;
    const auto channel = [&](uint8_t from, uint8_t over) {
        return ToByte((static_cast<float>(over) * sourceAlpha +
                       static_cast<float>(from) * targetAlpha * (1.0f - sourceAlpha)) /
                      alpha);
    };
    target = {channel(target.r, source.r), channel(target.g, source.g), channel(target.b, source.b),
              ToByte(alpha * 255.0f)};
}

}  // namespace

// A size of zero or less becomes 1, so there is at least one pixel.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    // Pixels a little outside the box can still be grazed by the anti-aliased rim.
    const Bounds& box = shape.bounds();
    // For a shape wholly off the canvas the limits cross, and the loops do not run.
    const int left = std::max(0, static_cast<int>(std::floor(box.min.x)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(box.min.y)) - 1);
    const int right = std::min(width_, static_cast<int>(std::ceil(box.max.x)) + 1);
    const int bottom = std::min(height_, static_cast<int>(std::ceil(box.max.y)) + 1);
    for (int tileTop = top; tileTop < bottom; tileTop += kTileSize) {
        for (int tileLeft = left; tileLeft < right; tileLeft += kTileSize)
            FillTile(shape, paint, {tileLeft, tileTop},
                     {std::min(tileLeft + kTileSize, right), std::min(tileTop + kTileSize, bottom)});
    }
}

void Canvas::FillTile(const Shape& shape, const Paint& paint, glm::ivec2 min, glm::ivec2 max) {
    // A distance changes by at most the distance moved, so one look at the tile's centre can tell that
    // every pixel centre in it lies half a pixel or more outside (nothing to paint) or inside (fully
    // covered).
    const glm::vec2 corner0(min);
    const glm::vec2 corner1(max);
    // Distances are negative inside the shape. For an 8 by 8 tile the half diagonal is about 5.66,
    // so a centre distance of 6.2 skips the tile and -6.2 makes it solid.
    const float halfDiagonal = glm::length(corner1 - corner0) * 0.5f;
    const float centreDistance = shape.Distance((corner0 + corner1) * 0.5f);
    if (centreDistance - halfDiagonal >= 0.5f) return;
    const bool covered = centreDistance + halfDiagonal <= -0.5f;
    for (int y = min.y; y < max.y; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        // The paint depends on the height alone, so one lookup serves the whole row.
        const Color color = paint.At(centreY);
        for (int x = min.x; x < max.x; ++x) {
            // A pixel centre on the edge gets 0.5, one 0.2 outside gets 0.3, and one half a pixel
            // inside gets 1.
            const float coverage =
                covered
                    ? 1.0f
                    : std::clamp(0.5f - shape.Distance({static_cast<float>(x) + 0.5f, centreY}), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Blend(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)],
                  color, coverage);
        }
    }
}

void Canvas::FillAll(const Paint& paint) {
    // This blends like any other fill, so a translucent paint lets the old pixels show. Border
    // pixel centres lie half a pixel inside the rectangle and get full coverage.
    Fill(Shape::Rect({0.0f, 0.0f}, {static_cast<float>(width_), static_cast<float>(height_)}), paint);
}

Color Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

// Replaces the pixel, alpha included, without blending; a position off the canvas is ignored.
void Canvas::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

bool Canvas::IsFullyTransparent() const {
    // Alpha alone decides, whatever colour a transparent pixel still holds.
    return std::all_of(pixels_.begin(), pixels_.end(), [](Color pixel) { return pixel.a == 0; });
}

}  // namespace PictureGenerator
