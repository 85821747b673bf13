/*
 * Draws shapes and gradients on small canvases and checks single pixels for colour and alpha. The
 * parameterised part fills one shape per case and probes points inside and outside it; the
 * separate tests cover partial edges, blending, gradients and clipping. Pixel (x, y) spans x to
 * x+1 and y to y+1, so its centre lies at +0.5, and the expected numbers follow from that.
 */
#include "picture_generator/canvas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace PictureGenerator {
namespace {

constexpr Color kRed = Color::FromHex(0xFF0000);
constexpr Color kBlue = Color::FromHex(0x0000FF);

// One shape with the pixels to probe on a 64 by 64 canvas. A pixel the edge cuts through fits
// neither list: `opaque` demands the exact fill colour, alpha included, and `clear` demands an
// alpha of 0.
struct CoverageCase {
    std::string name;
    Shape shape;
    std::vector<glm::ivec2> opaque;
    std::vector<glm::ivec2> clear;
};

void PrintTo(const CoverageCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapeCoverageTest : public testing::TestWithParam<CoverageCase> {};

// Each case gets a new canvas, so a clear pixel was left alone by this shape and holds nothing
// from another case.
TEST_P(ShapeCoverageTest, CoversItsInsideAndLeavesItsOutsideClear) {
    const CoverageCase& c = GetParam();
    Canvas canvas(64, 64);
    canvas.Fill(c.shape, kRed);
    for (const glm::ivec2 p : c.opaque)
        EXPECT_EQ(canvas.Pixel(p.x, p.y), kRed) << "at " << p.x << "," << p.y;
    for (const glm::ivec2 p : c.clear)
        EXPECT_EQ(canvas.Pixel(p.x, p.y).a, 0) << "at " << p.x << "," << p.y;
}

// The same square in both windings, with y running down. Both polygon cases probe the same points,
// so a fill that depended on the winding would fail one of them.
const std::vector<glm::vec2> kSquareClockwise{{16.0f, 16.0f}, {48.0f, 16.0f}, {48.0f, 48.0f}, {16.0f, 48.0f}};
const std::vector<glm::vec2> kSquareCounter{{16.0f, 16.0f}, {16.0f, 48.0f}, {48.0f, 48.0f}, {48.0f, 16.0f}};
// The four corner pixels of the 64 by 64 canvas; they must change along with the canvas size in
// the test above.
const std::vector<glm::ivec2> kCorners{{0, 0}, {63, 0}, {0, 63}, {63, 63}};

// Probe points sit close to the edges so that a wrong size shows. In "Expanded" the radius grows
// from 10 to 18: the centre of pixel (32, 15) is 16.5 from the circle's centre, outside the old
// circle but inside the new one, while (32, 12) is 19.5 away and stays clear. The names returned
// by the lambda become parts of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeCoverageTest,
    testing::Values(
        CoverageCase{
            "Circle", Shape::Circle({32.0f, 32.0f}, 24.0f), {{32, 32}, {32, 10}, {53, 32}}, kCorners},
        // Corners cut, but the middle of every edge reaches the canvas border.
        CoverageCase{"RoundedRect",
                     Shape::RoundedRect({0.0f, 0.0f}, {64.0f, 64.0f}, 16.0f),
                     {{32, 0}, {0, 32}, {63, 32}, {32, 63}, {32, 32}},
                     kCorners},
        CoverageCase{
            "Ring", Shape::Ring({32.0f, 32.0f}, 20.0f, 6.0f), {{32, 12}, {51, 32}}, {{32, 32}, {32, 4}}},
        CoverageCase{"Star",
                     Shape::Star({32.0f, 32.0f}, 30.0f, 12.0f, 5),
                     {{32, 32}, {32, 5}},
                     {{10, 10}, {54, 10}, {32, 58}}},
        CoverageCase{
            "PolygonClockwise", Shape::Polygon(kSquareClockwise), {{20, 20}, {44, 44}}, {{10, 32}, {52, 32}}},
        CoverageCase{"PolygonCounterClockwise",
                     Shape::Polygon(kSquareCounter),
                     {{20, 20}, {44, 44}},
                     {{10, 32}, {52, 32}}},
        CoverageCase{"Capsule",
                     Shape::Capsule({12.0f, 32.0f}, {52.0f, 32.0f}, 6.0f),
                     {{8, 32}, {32, 27}, {55, 32}},
                     {{32, 20}, {2, 32}}},
        CoverageCase{"Subtract",
                     Shape::Circle({32.0f, 32.0f}, 24.0f).Subtract(Shape::Circle({32.0f, 32.0f}, 10.0f)),
                     {{32, 14}},
                     {{32, 32}, {36, 32}}},
        CoverageCase{
            "Intersect",
            Shape::Circle({32.0f, 32.0f}, 24.0f).Intersect(Shape::Rect({0.0f, 0.0f}, {64.0f, 32.0f})),
            {{32, 12}},
            {{32, 40}}},
        CoverageCase{"Union",
                     Shape::Circle({16.0f, 32.0f}, 8.0f).Union(Shape::Circle({48.0f, 32.0f}, 8.0f)),
                     {{16, 32}, {48, 32}},
                     {{32, 32}}},
        CoverageCase{"Outline",
                     Shape::Rect({16.0f, 16.0f}, {48.0f, 48.0f}).Outline(4.0f),
                     {{16, 32}, {32, 47}},
                     {{32, 32}, {8, 32}}},
        CoverageCase{
            "Expanded", Shape::Circle({32.0f, 32.0f}, 10.0f).Expanded(8.0f), {{32, 15}}, {{32, 12}}}),
    [](const testing::TestParamInfo<CoverageCase>& info) { return info.param.name; });

TEST(CanvasTest, EdgePixelsAreCoveredByTheShareOfThePixelInside) {
    Canvas canvas(32, 16);
    // A straight edge a quarter of the way into column 10.
    canvas.Fill(Shape::Rect({0.0f, 0.0f}, {10.25f, 16.0f}), kRed);
    EXPECT_EQ(canvas.Pixel(9, 8).a, 255);
    // Column 10 spans 10 to 11 and the shape ends at 10.25, so the alpha is 0.25 * 255 = 63.75;
    // the tolerance leaves room for rounding.
    EXPECT_NEAR(canvas.Pixel(10, 8).a, 64, 1);
    EXPECT_EQ(canvas.Pixel(11, 8).a, 0);
    EXPECT_EQ(canvas.Pixel(10, 8).r, 255) << "coverage lowers alpha, not the colour";

    // A curved edge through the centre of pixel (26, 8): half covered; one pixel further in or out, full or
    // empty.
    Canvas round(32, 16);
    // The rightmost point of the circle is at 16.5 + 10 = 26.5, the middle of column 26, and half
    // of 255 is 127.5.
    round.Fill(Shape::Circle({16.5f, 8.5f}, 10.0f), kRed);
    EXPECT_EQ(round.Pixel(25, 8).a, 255);
    EXPECT_NEAR(round.Pixel(26, 8).a, 128, 2);
    EXPECT_EQ(round.Pixel(27, 8).a, 0);
}

TEST(CanvasTest, PaintingOverMixesByTheSourceAlpha) {
    Canvas canvas(4, 1);
    canvas.Fill(Shape::Rect({0.0f, 0.0f}, {2.0f, 1.0f}), kBlue);
    // The order matters: blue has to be there first for red to mix with it. Red weighs 128/255,
    // about 0.502, which gives red 128 and blue 127 in the left half; columns 2 and 3 have no blue
    // beneath.
    canvas.Fill(Shape::Rect({0.0f, 0.0f}, {4.0f, 1.0f}), kRed.WithAlpha(128));
    const Color mixed = canvas.Pixel(0, 0);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 127, 1);
    // Half-transparent paint over an opaque pixel leaves it opaque: 128 + 255 * (127/255) = 255.
    EXPECT_EQ(mixed.a, 255);
    // Over nothing, the colour stays pure and only the alpha is partial (straight alpha).
    EXPECT_EQ(canvas.Pixel(3, 0), kRed.WithAlpha(128));
}

TEST(CanvasTest, VerticalGradientRunsFromTheTopColourToTheBottomColour) {
    Canvas canvas(2, 64);
    // Sampled at row centres, the value is 255 * (y + 0.5) / 64: about 2 in row 0, 129.5 in row 32
    // and 253 in row 63, which the bounds below allow for.
    canvas.FillAll(Paint::VerticalGradient(Color::FromHex(0x000000), Color::FromHex(0xFFFFFF), 0.0f, 64.0f));
    EXPECT_LE(canvas.Pixel(0, 0).r, 4);
    EXPECT_GE(canvas.Pixel(0, 63).r, 251);
    EXPECT_NEAR(canvas.Pixel(1, 32).g, 130, 2);
    // Neighbouring rows differ by about 4 levels, so each row stays strictly brighter than the one
    // above even after rounding.
    for (int y = 1; y < 64; ++y)
        EXPECT_GT(canvas.Pixel(0, y).r, canvas.Pixel(0, y - 1).r) << "row " << y;
    EXPECT_EQ(canvas.Pixel(0, 32), canvas.Pixel(1, 32)) << "every pixel of a row has the same colour";
}

TEST(CanvasTest, ShapesBeyondTheBordersAreClippedAndANewCanvasIsClear) {
    Canvas canvas(8, 8);
    EXPECT_TRUE(canvas.IsFullyTransparent());
    // This circle lies wholly off the canvas, as it reaches only to about -80 on each axis.
    canvas.Fill(Shape::Circle({-100.0f, -100.0f}, 20.0f), kRed);
    EXPECT_TRUE(canvas.IsFullyTransparent());
    // The centre is on the canvas corner, and the far corner (8, 8) is only about 11.3 away, so a
    // radius of 200 covers every pixel fully.
    canvas.Fill(Shape::Circle({0.0f, 0.0f}, 200.0f), kRed);
    EXPECT_EQ(canvas.Pixel(7, 7), kRed);
    // Column 8 is one past the last, and reading it gives a default colour instead of failing.
    EXPECT_EQ(canvas.Pixel(8, 0), Color{}) << "outside the canvas";
}

}  // namespace
}  // namespace PictureGenerator
