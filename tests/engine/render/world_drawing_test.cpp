// Pixels of drawn frames at known points: shapes in front of, behind and across the camera's near plane,
// painter's order, the road layer, flat shading, sprites and the letterbox.
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/blob_shadow.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/trail_renderer.h"
#include "offscreen_world.h"

namespace EngineTest {
namespace {

using Engine::Color;
using Engine::ShapeKind;

// Draws small scenes with the software renderer and compares single pixels with expected colours.
// Tests place shapes, sprites or trails in front of a camera, step the world, and find the pixel
// to read by projecting a world point with the same camera. Under the fixture's flat lighting a
// face has exactly its material's colour, so most comparisons are exact. Where draw order is
// tested, scenes are arranged so that creation order or plain depth order would give a different
// picture.
class WorldDrawing : public OffscreenWorld {
protected:
    const Color red = Color::FromBytes(200, 40, 40);
    const Color blue = Color::FromBytes(40, 60, 220);
    const Color grey = Color::FromBytes(90, 90, 90);

    // Every pixel of a coarse grid over the screen.
    std::vector<Rgba> Grid() const {
        // Samples every 20 pixels starting at 5, 10 across by 15 down, for tests that expect the
        // whole screen to have one colour.
        std::vector<Rgba> pixels;
        for (int y = 5; y < kHeight; y += 20)
            for (int x = 5; x < kWidth; x += 20)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }
};

TEST_F(WorldDrawing, BoxInFrontShowsItsColourAtItsProjectedCentreAndBackgroundElsewhere) {
    auto* camera = MakeCamera();
    // Off the centre on both axes, so a projection that flips or ignores an axis would put the box
    // somewhere else.
    MakeShape(ShapeKind::Box, {0.5f, 1.0f, 6.0f}, glm::vec3(1.0f), red);
    Step();

    const glm::vec3 centre = camera->WorldToScreenPoint({0.5f, 1.0f, 6.0f});
    EXPECT_EQ(PixelAtScreenPoint(centre), Bytes(red));
    EXPECT_EQ(Pixel(2, 2), Bytes(background));
    EXPECT_EQ(Pixel(kWidth - 3, kHeight - 3), Bytes(background));
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), Bytes(background)) << "the box is off the view's centre";
}

// The camera looks along +z. Projecting divides by depth, and a negative depth would bring a point
// behind the camera back into view mirrored, so such shapes must be dropped before the division.
TEST_F(WorldDrawing, ShapesBehindTheCameraDrawNothing) {
    MakeCamera();
    MakeShape(ShapeKind::Box, {0.0f, 0.0f, -4.0f}, glm::vec3(2.0f), red);
    MakeShape(ShapeKind::Sphere, {1.0f, 0.0f, -0.5f}, glm::vec3(0.3f), blue);  // beside and just behind
    Step();

    EXPECT_THAT(Grid(), ::testing::Each(Bytes(background)));
}

TEST_F(WorldDrawing, BoxAcrossTheNearPlaneIsCutNotMirrored) {
    // Its inner face, at x = 0.5, runs from behind the camera to z = 2.3 on the right of the view.
    MakeCamera();
    // The box spans x 0.5 to 2.5 and z -1.7 to 2.3. Without the cut, the corner at x = 0.5, z =
    // -1.7 would project to 0.5 / -1.7, about -0.29, on the left of the view, and the face would
    // smear across the screen.
    MakeShape(ShapeKind::Box, {1.5f, 0.0f, 0.3f}, {2.0f, 2.0f, 4.0f}, red);
    Step();

    EXPECT_EQ(Pixel(kWidth - 10, kHeight / 2), Bytes(red));
    // Scans the middle row from the left edge to past the centre, where a mirrored face would
    // show.
    for (int x = 5; x < kWidth / 2 + 40; x += 10)
        EXPECT_EQ(Pixel(x, kHeight / 2), Bytes(background)) << "x = " << x;
}

TEST_F(WorldDrawing, RoadStartingBehindTheCameraFillsOnlyBelowTheHorizon) {
    MakeCamera();
    // The strip runs from z = -10 to z = 30, one unit below the eye. The camera is level, so the
    // horizon is the middle row, and ground may only appear beneath it.
    MakeShape(ShapeKind::RoadStrip, {0.0f, -1.0f, 10.0f}, {6.0f, 0.0f, 40.0f}, grey);
    Step();

    EXPECT_EQ(Pixel(kWidth / 2, kHeight - 5), Bytes(grey));
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2 + 20), Bytes(grey));
    for (int y = 5; y < kHeight / 2; y += 10)
        EXPECT_EQ(Pixel(kWidth / 2, y), Bytes(background)) << "y = " << y;
}

TEST_F(WorldDrawing, NearerShapesCoverFartherOnesWhateverTheOrderTheyWereMadeIn) {
    auto* camera = MakeCamera();
    MakeShape(ShapeKind::Box, {0.0f, 0.0f, 4.0f}, glm::vec3(0.5f), red);
    // The farther box is made last: drawing in creation order would paint it over the red one.
    MakeShape(ShapeKind::Box, {0.0f, 0.0f, 8.0f}, glm::vec3(3.0f), blue);
    Step();

    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({0.0f, 0.0f, 4.0f})), Bytes(red));
    // This point is on the blue box's front face, z = 8 − 1.5 = 6.5. It projects to 0.8 / 6.5 =
    // 0.12 off the axis, clear of the red box, which reaches only 0.25 / 3.75 = 0.07.
    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({0.8f, 0.8f, 6.5f})), Bytes(blue));
}

TEST_F(WorldDrawing, TheRoadNeverCoversWhatStandsOnIt) {
    // Looking down the road: the road's right-hand triangle starts under the camera, so its mean depth is
    // nearer than a box standing far along it, and depth sorting alone would paint the road over the box.
    auto* camera = MakeCamera({0.0f, 3.0f, -5.0f}, {20.0f, 0.0f, 0.0f});
    MakeShape(ShapeKind::RoadStrip, {0.0f, 0.0f, 15.0f}, {4.0f, 0.0f, 40.0f}, grey);
    // Its base is at y = 0, on the road, and its x range of 0.7 to 1.7 puts it over the right-hand
    // half of the strip.
    MakeShape(ShapeKind::Box, {1.2f, 0.5f, 14.0f}, glm::vec3(1.0f), red);
    Step();

    // The centre of the box's near face, z = 14 − 0.5.
    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({1.2f, 0.5f, 13.5f})), Bytes(red));
    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({-1.0f, 0.0f, 5.0f})), Bytes(grey));
}

TEST_F(WorldDrawing, MarkingsOnTheRoadDrawOverItWhereverTheyLieAlongIt) {
    // A long strip's mean depth lies between a near and a far marking, so depth alone would paint the road
    // over the far one; flat ground is layered by height instead.
    auto* camera = MakeCamera({0.0f, 3.0f, -5.0f}, {20.0f, 0.0f, 0.0f});
    MakeShape(ShapeKind::RoadStrip, {0.0f, 0.01f, 2.0f}, {4.0f, 0.0f, 1.0f}, red);
    MakeShape(ShapeKind::RoadStrip, {0.0f, 0.01f, 25.0f}, {4.0f, 0.0f, 1.0f}, blue);
    // The road comes last and its centre, z = 15, lies between the markings at 2 and 25. Neither
    // creation order nor depth would keep both markings visible; their extra height of 0.01 has
    // to.
    MakeShape(ShapeKind::RoadStrip, {0.0f, 0.0f, 15.0f}, {4.0f, 0.0f, 40.0f}, grey);
    Step();

    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({0.0f, 0.01f, 2.0f})), Bytes(red));
    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({0.0f, 0.01f, 25.0f})), Bytes(blue));
    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f})), Bytes(grey));
}

TEST_F(WorldDrawing, ABlobShadowDarkensTheGroundUnderItsObjectBeneathWhatStandsAndGoesWhereItGoes) {
    auto* camera = MakeCamera({0.0f, 3.0f, -5.0f}, {20.0f, 0.0f, 0.0f});
    MakeShape(ShapeKind::RoadStrip, {0.0f, 0.0f, 15.0f}, {6.0f, 0.0f, 40.0f}, grey);
    // A lifted thing: its shadow still lies on the road, not in the air at its height.
    auto* lifted = Engine::GameObject::Create("Lifted");
    // Raised to y = 1, while the checks below look for its shadow at y = 0.
    lifted->transform()->SetPosition({1.0f, 1.0f, 8.0f});
    lifted->AddComponent<Engine::BlobShadow>(glm::vec2(1.2f));
    // A crate standing on its own shadow covers it, though the shadow's disc reaches nearer the camera.
    auto* crate = MakeShape(ShapeKind::Box, {-1.5f, 0.25f, 8.0f}, glm::vec3(0.5f), red);
    crate->gameObject()->AddComponent<Engine::BlobShadow>(glm::vec2(2.0f));
    Step();

    // Gives the drawn colour at a world point, as seen by this camera in the latest frame.
    const auto at = [&](glm::vec3 world) { return PixelAtScreenPoint(camera->WorldToScreenPoint(world)); };
    const Rgba shaded = at({1.0f, 0.0f, 8.0f});
    EXPECT_LT(shaded[0], Bytes(grey)[0]) << "darker than the road";
    // The road's red value is 90, so the shadow has to land between that and near black.
    EXPECT_GT(shaded[0], 20) << "translucent: the road shows through";
    // One unit from the shadow's centre, beyond half of its 1.2 size.
    EXPECT_EQ(at({1.0f, 0.0f, 8.0f + 1.0f}), Bytes(grey)) << "only under the object";
    EXPECT_EQ(at({-1.5f, 0.25f, 7.75f}), Bytes(red));
    // This point is 0.35 in front of the crate's near face but 0.6 from its centre, inside the
    // shadow's reach of 1; the next one is 0.7 to the side.
    EXPECT_LT(at({-1.5f, 0.0f, 7.4f})[0], Bytes(grey)[0]) << "the crate's shadow shows around it";
    EXPECT_LT(at({-2.2f, 0.0f, 8.0f})[0], Bytes(grey)[0]);

    lifted->transform()->SetPosition({-1.0f, 1.0f, 14.0f});
    // The shadow's place is worked out again for the new frame, so both the old and the new spot
    // are checked.
    Step();
    EXPECT_EQ(at({1.0f, 0.0f, 8.0f}), Bytes(grey)) << "the shadow left with its object";
    EXPECT_LT(at({-1.0f, 0.0f, 14.0f})[0], Bytes(grey)[0]);
}

TEST_F(WorldDrawing, FacesAreShadedByTheLight) {
    // Light straight down: the top face gets ambient + diffuse, a side only ambient.
    Engine::Graphics::SetLighting(Engine::Lighting{{0.0f, -1.0f, 0.0f}, 0.5f, 0.5f});
    // Above and in front of the box, so that both its top and its near side are in view.
    auto* camera = MakeCamera({0.0f, 2.0f, -4.0f});
    camera->transform()->LookAt({0.0f, 0.0f, 0.0f});
    MakeShape(ShapeKind::Box, {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), Color::FromBytes(200, 100, 40));
    Step();

    // The top faces the light squarely and gets 0.5 + 0.5 = 1, its full colour. The side gets no
    // diffuse light and keeps half: 200, 100, 40 becomes 100, 50, 20.
    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({0.0f, 0.5f, 0.0f})), (Rgba{200, 100, 40, 255}));
    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({0.0f, 0.0f, -0.5f})), (Rgba{100, 50, 20, 255}));
}

TEST_F(WorldDrawing, EmissionBrightensOnlyTheRendererThatOwnsIt) {
    auto* camera = MakeCamera();
    auto shared = Engine::Material::Create("Squad", red);
    auto* left = MakeShape(ShapeKind::Capsule, {-1.0f, 0.0f, 6.0f}, {0.6f, 1.6f, 0.6f}, red);
    auto* right = MakeShape(ShapeKind::Capsule, {1.0f, 0.0f, 6.0f}, {0.6f, 1.6f, 0.6f}, red);
    // Both renderers now hold the same material, in place of the separate ones MakeShape gave
    // them.
    left->SetSharedMaterial(shared);
    right->SetSharedMaterial(shared);
    // Going through material() must give this renderer a material of its own; a change to the
    // shared one would light up the left capsule too.
    right->material()->SetColor(Engine::Material::kEmissionColor, Color::FromBytes(40, 200, 30));
    Step();

    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({-1.0f, 0.0f, 6.0f})), Bytes(red));
    // Emission is added to the lit colour channel by channel: 200 + 40, 40 + 200, 40 + 30.
    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({1.0f, 0.0f, 6.0f})), (Rgba{240, 240, 70, 255}));
}

TEST_F(WorldDrawing, WithoutAMainCameraOnlyBlackIsDrawn) {
    // The camera still exists, but its background colour must not be used either, so the screen is
    // black and not the fixture's background.
    MakeCamera()->isMainCamera = false;
    MakeShape(ShapeKind::Box, {0.0f, 0.0f, 5.0f}, glm::vec3(2.0f), red);
    Step();

    EXPECT_THAT(Grid(), ::testing::Each(Rgba{0, 0, 0, 255}));
}

TEST_F(WorldDrawing, SpriteLoadsFromItsPngAndFacesTheCamera) {
    // The folder has to exist before the PNG can be saved there, and the file before the first
    // frame that draws the sprite.
    std::filesystem::create_directories(spriteFolder());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr);
    // One solid colour, so scaling the picture cannot change the sampled pixel.
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 30, 180, 90, 255));
    ASSERT_EQ(IMG_SavePNG(picture, (spriteFolder() / "coin.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);

    // The camera is turned 30 degrees and the coin is placed 5 units ahead of it without any
    // rotation of its own, so facing the camera is left to the sprite drawing.
    auto* camera = MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 30.0f, 0.0f});
    const glm::vec3 at = camera->transform()->TransformPoint({0.0f, 0.0f, 5.0f});
    auto* object = Engine::GameObject::Create("Coin");
    object->transform()->SetPosition(at);
    // The sprite is named without its extension; the file is coin.png.
    object->AddComponent<Engine::SpriteRenderer>("coin", glm::vec2(1.0f));
    Step();

    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint(at)), (Rgba{30, 180, 90, 255}));
    EXPECT_EQ(tw().log().Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(WorldDrawing, MissingSpriteShowsAMagentaCheckerAndWarnsOnce) {
    auto* camera = MakeCamera();
    auto* object = Engine::GameObject::Create("Gem");
    object->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    object->AddComponent<Engine::SpriteRenderer>("no-such-sprite", glm::vec2(2.0f));
    // Three frames ask for the same missing file, yet only one warning may be logged, so the
    // failure has to be remembered.
    Step(3);

    const glm::vec3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 3.0f});
    int magenta = 0;
    // Takes 11 × 11 samples around the centre, enough to meet both checker colours. Each must be
    // pure magenta or black, and more than 10 of the 121 magenta.
    for (int dy = -20; dy <= 20; dy += 4) {
        for (int dx = -20; dx <= 20; dx += 4) {
            const Rgba pixel = PixelAtScreenPoint(centre + glm::vec3(dx, dy, 0.0f));
            EXPECT_THAT(pixel, ::testing::AnyOf(Rgba{255, 0, 255, 255}, Rgba{0, 0, 0, 255}));
            magenta += pixel == Rgba{255, 0, 255, 255} ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, 10);
    const auto warnings = tw().log().Lines(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("no-such-sprite"));
}

TEST_F(WorldDrawing, TrailShowsBehindAMovingObject) {
    auto* camera = MakeCamera();
    auto* object = Engine::GameObject::Create("Bullet");
    auto* trail = object->AddComponent<Engine::TrailRenderer>();
    trail->width = 0.3f;
    // Far longer than the eleven frames below, so no part of the trail ages out during the test.
    trail->time = 10.0f;
    trail->color = Color::FromBytes(250, 220, 0);
    // Moves from x = -2 to x = 2 in steps of 0.4, with a frame after each so the trail can record
    // the position.
    for (int i = 0; i <= 10; ++i) {
        object->transform()->SetPosition({-2.0f + 0.4f * static_cast<float>(i), 0.0f, 6.0f});
        Step();
    }

    // One unit behind the head, which stopped at x = 2.
    const Rgba pixel = PixelAtScreenPoint(camera->WorldToScreenPoint({1.0f, 0.0f, 6.0f}));
    EXPECT_NE(pixel, Bytes(background));
    EXPECT_GT(pixel[0], 200);  // nearly opaque near the head
    // One unit above the path, well outside the trail's half width of 0.15.
    EXPECT_EQ(PixelAtScreenPoint(camera->WorldToScreenPoint({0.0f, 1.0f, 6.0f})), Bytes(background));
}

TEST_F(WorldDrawing, AWiderOutputLetterboxesTheScreenBetweenBlackBars) {
    // The surface is 600 × 300 while the game's screen stays 200 × 300. The height already fits,
    // so the picture keeps scale 1 and sits between bars 200 pixels wide.
    UseSurface({kWidth * 3, kHeight});
    MakeCamera();
    Step();

    // Reads the middle of each third: x = 100 in the left bar, 300 in the picture and 500 in the
    // right bar.
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(Pixel(kWidth * 3 / 2, kHeight / 2), Bytes(background));
    EXPECT_EQ(Pixel(kWidth * 5 / 2, kHeight / 2), (Rgba{0, 0, 0, 255}));
}

}  // namespace
}  // namespace EngineTest
