/*
 * Draws placed or merely measured layouts into bitmaps and inspects single pixels. Measured run
 * boxes are turned into pixel rectangles, which ties the drawing to the measurement: ink belongs
 * inside them, in the run's colour. Pixels are four bytes, with red, green and blue first and
 * alpha at index 3.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/text_test.h"

namespace Engine {
namespace {

using TextRasteriserTest = TextTest;

// Half-open on both axes, so right - left is the width and adjoining rectangles share no pixel.
struct PixelRect {
    int left;
    int top;
    int right;  // exclusive
    int bottom;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

PixelRect RectOf(const GlyphRun& run) {
    // Positions are rounded to the nearest pixel, but width and height are cut to integers, so run
    // sizes are expected to be whole numbers.
    const auto left = static_cast<int>(std::lround(run.x));
    const auto top = static_cast<int>(std::lround(run.y));
    return {left, top, left + static_cast<int>(run.width), top + static_cast<int>(run.height)};
}

TEST_F(TextRasteriserTest, GlyphPixelsLieInsideTheMeasuredRunOnly) {
    TextRequest request = Label("I", 32);
    request.color = Color::Red;
    request.horizontal = HorizontalAlignment::Centre;
    request.vertical = VerticalAlignment::Middle;
    const TextLayout placed = TextService::Place(*TextService::Measure(request), 100, 80);
    const TextBitmap bitmap = TextService::Rasterise(placed);

    ASSERT_EQ(bitmap.width, 100);
    ASSERT_EQ(bitmap.height, 80);
    ASSERT_EQ(bitmap.pixels.size(), 100u * 80u * 4u);
    ASSERT_EQ(placed.runs.size(), 1u);
    const PixelRect rect = RectOf(placed.runs[0]);
    // Requires a margin to the left and above; without one the outside check would have little to
    // look at.
    ASSERT_GT(rect.left, 0);
    ASSERT_GT(rect.top, 0);

    int opaqueInside = 0;
    int touchedOutside = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const uint8_t* pixel = bitmap.At(x, y);
            if (!rect.Contains(x, y)) {
                // Adds 1 for each outside pixel with any alpha, so a single stray one fails the
                // test.
                touchedOutside += pixel[3] != 0;
                continue;
            }
            // Partly covered edge pixels are left out; only full ones are held to the exact
            // colour.
            if (pixel[3] != 255) continue;
            ++opaqueInside;
            EXPECT_EQ(pixel[0], 255);
            EXPECT_EQ(pixel[1], 0);
            EXPECT_EQ(pixel[2], 0);
        }
    }
    EXPECT_GT(opaqueInside, 20) << "the stem of the I";
    EXPECT_EQ(touchedOutside, 0);
}

TEST_F(TextRasteriserTest, RunsKeepTheirOwnColoursAndSpritesStayEmpty) {
    const TextLayoutPtr layout =
        TextService::Measure(Rich("<color=#00FF00>H</color><sprite name=gem><color=#0000FF80>H</color>", 32));
    const TextBitmap bitmap = TextService::Rasterise(*layout);
    ASSERT_EQ(layout->runs.size(), 2u);
    ASSERT_EQ(layout->sprites.size(), 1u);

    // Returns the pixel with the highest alpha, the first one on a tie. The pointer leads into the
    // bitmap, so it is valid only while that lives, and an empty rectangle gives null.
    const auto strongest = [&bitmap](const PixelRect& rect) {
        const uint8_t* best = nullptr;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (!best || bitmap.AlphaAt(x, y) > best[3]) best = bitmap.At(x, y);
            }
        }
        return best;
    };
    const uint8_t* green = strongest(RectOf(layout->runs[0]));
    EXPECT_EQ(green[1], 255);
    EXPECT_EQ(green[3], 255);
    const uint8_t* blue = strongest(RectOf(layout->runs[1]));
    EXPECT_EQ(blue[2], 255) << "straight alpha: the colour is not darkened by its alpha";
    // The 80 in the tag is hexadecimal, 128, so a fully covered pixel has alpha 128 and not 255.
    EXPECT_EQ(blue[3], 128);

    const SpriteBox& gem = layout->sprites[0];
    const auto size = static_cast<int>(gem.size);
    // Narrowed by one pixel on each side, so that glyph edges reaching over from the neighbouring
    // runs don't count as sprite ink.
    const uint8_t* sprite = strongest({static_cast<int>(gem.x) + 1, static_cast<int>(gem.y),
                                       static_cast<int>(gem.x) + size - 1, static_cast<int>(gem.y) + size});
    EXPECT_EQ(sprite[3], 0);
}

TEST_F(TextRasteriserTest, EmptyLayoutGivesAnEmptyBitmap) {
    const TextBitmap bitmap = TextService::Rasterise(*TextService::Measure(Label("")));
    EXPECT_EQ(bitmap.width, 0);
    EXPECT_TRUE(bitmap.pixels.empty());
}

}  // namespace
}  // namespace Engine
