// A small RGBA picture in memory that shapes are painted onto, top row first, straight alpha.
// Painting is "source over": each pixel takes the paint at its row with its alpha scaled by coverage, the
// part of the pixel inside the shape, estimated from the signed distance at the pixel's centre
// (0.5 - distance, clamped to [0, 1]): exact for straight edges, close for curves, and it gives every
// edge a one-pixel anti-aliased rim without supersampling. Filling goes by tiles of 8 x 8 pixels and
// skips the distance of every pixel in a tile that lies wholly inside or outside the shape.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "color.h"
#include "paint.h"
#include "shape.h"

namespace PictureGenerator {

class Canvas {
public:
    // Fully transparent. A size below 1 is raised to 1, so a canvas always has a pixel.
    Canvas(int width, int height);

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Color color) { Fill(shape, Paint::Solid(color)); }
    // Covers the whole canvas.
    void FillAll(const Paint& paint);

    int width() const { return width_; }
    int height() const { return height_; }
    // {0, 0, 0, 0} outside the canvas.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    bool IsFullyTransparent() const;
    std::span<const Color> pixels() const { return pixels_; }

private:
    static constexpr int kTileSize = 8;

    void FillTile(const Shape& shape, const Paint& paint, glm::ivec2 min, glm::ivec2 max);

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace PictureGenerator
