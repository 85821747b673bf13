// The UI layer: plain and textured quads over the world, in list order, within their clip rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/texture_cache.h"
#include "engine/render/ui_draw_list.h"
#include "offscreen_world.h"

namespace EngineTest {
namespace {

using Engine::Color;
using Engine::UiDrawList;

// Draws UI quads through the real software renderer and reads the pixels back. A test hands
// Graphics a UI pass, a callback that fills a UiDrawList when a frame is drawn, then steps the
// world and compares points chosen inside and outside each quad. UI coordinates are surface pixels
// from the top left, the same as those of Pixel. Textures come from the shared cache as handles,
// which the callbacks capture by value.
class UiDrawing : public OffscreenWorld {};

TEST_F(UiDrawing, QuadsShowTheirColourOverTheWorldInListOrderWithinTheirClip) {
    MakeCamera();
    // Straight ahead of the camera, the box lands on the screen's centre, (100, 150), where the
    // first quad must hide it.
    MakeShape(Engine::ShapeKind::Box, {0.0f, 0.0f, 3.0f}, glm::vec3(0.5f), Color::Red);
    Engine::Graphics::SetUiPass([](UiDrawList& ui) {
        ui.AddRect(90, 140, 20, 20, Color::FromBytes(0, 200, 100));  // over the box
        ui.AddRect(10, 10, 40, 30, Color::FromBytes(250, 200, 0));
        ui.AddRect(30, 20, 40, 30, Color::FromBytes(0, 0, 250));  // overlaps the one before
        ui.AddRect(0, 250, 200, 40, Color::White, {}, Engine::UiClipRect{0, 0, 100, 300});
    });
    Step();

    EXPECT_EQ(Pixel(100, 150), (Rgba{0, 200, 100, 255}));
    EXPECT_EQ(Pixel(15, 15), (Rgba{250, 200, 0, 255}));
    // (40, 30) lies in both the yellow quad (x 10 to 50, y 10 to 40) and the blue one (x 30 to 70,
    // y 20 to 50); the later one wins.
    EXPECT_EQ(Pixel(40, 30), (Rgba{0, 0, 250, 255}));
    // The white quad is 200 wide but its clip ends at x = 100, so x = 50 is painted and x = 150 is
    // not.
    EXPECT_EQ(Pixel(50, 270), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(150, 270), Bytes(background)) << "clipped away";
    EXPECT_EQ(Pixel(150, 100), Bytes(background));
}

TEST_F(UiDrawing, TexturedQuadShowsItsRgbaBitmapTintedByItsColour) {
    // Four bytes per pixel in the order red, green, blue, alpha, with the top row first.
    const std::vector<uint8_t> pixels = {
        255, 0, 0,   255, /**/ 0,   255, 0,   255,  // top row: red, green
        0,   0, 255, 255, /**/ 255, 255, 255, 0,    // bottom row: blue, transparent
    };
    const Engine::TextureHandle texture = Engine::Graphics::Textures().CreateRgba(2, 2, pixels);
    ASSERT_TRUE(texture);
    Engine::Graphics::SetUiPass([texture](UiDrawList& ui) {
        ui.AddRect(0, 0, 100, 100, Color::White, texture);
        ui.AddRect(100, 0, 100, 100, Color{1.0f, 1.0f, 1.0f, 1.0f}, texture);
        // Built by hand to go through Add with explicit corners, listed clockwise on screen from
        // the top left.
        Engine::UiQuad half;
        half.corners = {glm::vec2(100, 100), glm::vec2(200, 100), glm::vec2(200, 200), glm::vec2(100, 200)};
        half.color = Color{0.5f, 0.5f, 0.5f, 1.0f};
        half.texture = texture;
        ui.Add(half);
    });
    MakeCamera();
    Step();

    // Each texel covers 50 × 50 pixels, so 25 and 75 are texel centres, where neighbouring texels
    // don't blend in.
    EXPECT_EQ(Pixel(25, 25), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(75, 25), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(25, 75), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(75, 75), Bytes(background)) << "a transparent texel lets the world through";
    const Rgba tinted = Pixel(125, 125);
    // The red texel times 0.5 is 127.5; the tolerance takes up rounding. Green stays 0 because the
    // texel has none.
    EXPECT_NEAR(tinted[0], 128, 2);
    EXPECT_EQ(tinted[1], 0);
}

// The handle must stay valid when the bitmap changes size, here from 1 × 1 to 2 × 1, since the
// pass draws with the handle from before the update. There is no camera, which also shows that the
// UI is drawn without one.
TEST_F(UiDrawing, UpdatedTexturesShowTheirNewPixels) {
    Engine::TextureCache& textures = Engine::Graphics::Textures();
    const std::vector<uint8_t> red = {255, 0, 0, 255};
    const Engine::TextureHandle texture = textures.CreateRgba(1, 1, red);
    const std::vector<uint8_t> greenWide = {0, 255, 0, 255, 0, 255, 0, 255};
    ASSERT_TRUE(textures.UpdateRgba(texture, 2, 1, greenWide));
    EXPECT_EQ(textures.SizeOf(texture), (Engine::ScreenSize{2, 1}));
    Engine::Graphics::SetUiPass(
        [texture](UiDrawList& ui) { ui.AddRect(0, 0, 50, 50, Color::White, texture); });
    Step();

    EXPECT_EQ(Pixel(25, 25), (Rgba{0, 255, 0, 255}));
}

TEST_F(UiDrawing, BadBitmapsAreRefusedWithAnError) {
    Engine::TextureCache& textures = Engine::Graphics::Textures();
    // Twelve bytes make three RGBA pixels: too few for 2 × 2, which needs 16, and exactly right
    // for 1 × 3.
    const std::vector<uint8_t> threePixels(12, 255);
    EXPECT_FALSE(textures.CreateRgba(2, 2, threePixels));
    EXPECT_FALSE(textures.CreateRgba(0, 3, {}));
    const Engine::TextureHandle ok = textures.CreateRgba(1, 3, threePixels);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(textures.UpdateRgba(ok, 2, 2, threePixels));
    textures.Release(ok);
    EXPECT_FALSE(textures.Contains(ok));
    EXPECT_FALSE(textures.UpdateRgba(ok, 1, 3, threePixels));
    // One error for each refused call: two creations, the update of the wrong size and the update
    // after release. The valid creation and the release add none.
    EXPECT_EQ(tw().log().Count(Engine::LogLevel::Error), 4u);
}

TEST_F(UiDrawing, WhatLiesOutsideTheSafeAreaIsShadedOverTheUi) {
    // x 10..190 and y 20..270 from the bottom are safe: bands of 30 rows at the top, 20 at the bottom and
    // 10 columns at each side.
    tw().platform().screen->SetSafeArea({10, 20, 180, 250});
    const Color white = Color::White;
    Engine::Graphics::SetUiPass([white](UiDrawList& ui) { ui.AddRect(0, 0, kWidth, kHeight, white); });
    MakeCamera();
    Step();

    // Black at this alpha over white leaves 255 − alpha in each channel.
    const uint8_t shaded = 255 - Engine::SdlRenderBackend::kUnsafeBandAlpha;
    struct Case {
        const char* where;
        int x;
        int y;
        bool shade;
    };
    // Points come in pairs on either side of an edge, to catch a band one pixel too wide or
    // narrow. The safe area counts y from the bottom, so its top edge at 270 is row 300 − 270 =
    // 30, and its bottom edge at 20 is row 280.
    const Case cases[] = {
        {"top band", 100, 29, true},      {"below the top band", 100, 30, false},
        {"bottom band", 100, 280, true},  {"above the bottom band", 100, 279, false},
        {"left band", 9, 150, true},      {"right band", 190, 150, true},
        {"safe middle", 100, 150, false}, {"safe left edge", 10, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Rgba pixel = Pixel(c.x, c.y);
        EXPECT_NEAR(pixel[0], c.shade ? shaded : 255, 1);
    }

    tw().platform().screen->SetSafeArea({0, 0, kWidth, kHeight});
    // The UI pass stays installed from frame to frame, so a new step redraws the white quad under
    // the new safe area.
    Step();
    EXPECT_EQ(Pixel(100, 5), (Rgba{255, 255, 255, 255})) << "a whole safe screen is not shaded";
}

}  // namespace
}  // namespace EngineTest
