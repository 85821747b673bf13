// Larger pictures: a preview of each stage (the road running away under its sky, in the stage's
// colours), the bonus stage with its coloured stripes and chest, and the pictures of the game's own
// test-mode advertisements: a full-screen picture (540 x 960, the phone's 9:16) and a banner strip, and
// the pictures of the level complete page's own advertisement.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/vec3.hpp>

#include "motifs.h"
#include "recipe_groups.h"

namespace PictureGenerator {
namespace {

constexpr int kPreviewSize = 256;
constexpr float kHorizon = 112.0f;

struct StagePalette {
    Color skyTop;
    Color skyBottom;
    Color ground;
    Color road;
    Color stripe;
    Color scenery;  // the round bushes, dunes or drifts beside the road
};

void Road(Canvas& canvas, const StagePalette& palette) {
    canvas.FillAll(Paint::VerticalGradient(palette.skyTop, palette.skyBottom, 0.0f, kHorizon));
    canvas.Fill(Shape::Rect({0.0f, kHorizon}, {256.0f, 256.0f}), palette.ground);
    canvas.Fill(Shape::Polygon({{106.0f, kHorizon}, {150.0f, kHorizon}, {240.0f, 256.0f}, {16.0f, 256.0f}}),
                palette.road);
    // Lane dashes, longer as they come nearer.
    for (const float y : {120.0f, 146.0f, 184.0f, 232.0f}) {
        const float length = (y - kHorizon) * 0.35f + 4.0f;
        const float width = (y - kHorizon) * 0.04f + 1.0f;
        canvas.Fill(Shape::Rect({128.0f - width, y}, {128.0f + width, y + length}), palette.stripe);
    }
    for (const glm::vec3 bush : {glm::vec3(18.0f, 132.0f, 14.0f), glm::vec3(234.0f, 140.0f, 18.0f),
                                 glm::vec3(10.0f, 200.0f, 26.0f), glm::vec3(246.0f, 226.0f, 30.0f)})
        canvas.Fill(Shape::Circle({bush.x, bush.y}, bush.z), palette.scenery);
}

void Gate(Canvas& canvas, Color tint) {
    canvas.Fill(Shape::RoundedRect({84.0f, 138.0f}, {172.0f, 168.0f}, 6.0f), tint.WithAlpha(150));
    canvas.Fill(Shape::RoundedRect({80.0f, 128.0f}, {88.0f, 190.0f}, 3.0f)
                    .Union(Shape::RoundedRect({168.0f, 128.0f}, {176.0f, 190.0f}, 3.0f)),
                Color::FromHex(0xECEFF4));
}

PictureRecipe StagePreview(int number, StagePalette palette, Color gateTint) {
    return {"stage_preview_" + std::to_string(number), kPreviewSize, kPreviewSize,
            [palette, gateTint](Canvas& canvas) {
                Road(canvas, palette);
                Gate(canvas, gateTint);
            }};
}

void BonusStage(Canvas& canvas) {
    Road(canvas, {Color::FromHex(0xFF9ECF), Color::FromHex(0xFFE3F1), Color::FromHex(0x7ED957),
                  Color::FromHex(0x8C8FA3), Color::FromHex(0xFFFFFF), Color::FromHex(0x4DB33D)});
    const Color stripes[] = {Color::FromHex(0xFF5A5F), Color::FromHex(0xFFB400), Color::FromHex(0x3CCB5A),
                             Color::FromHex(0x2F9BFF), Color::FromHex(0xA259FF)};
    float y = 150.0f;
    for (const Color stripe : stripes) {
        const float depth = (y - kHorizon) / (256.0f - kHorizon);
        const float halfRoad = 22.0f + depth * 90.0f;
        const float thickness = 4.0f + depth * 16.0f;
        canvas.Fill(Shape::Rect({128.0f - halfRoad, y}, {128.0f + halfRoad, y + thickness}), stripe);
        y += thickness + 6.0f + depth * 14.0f;
    }
    canvas.Fill(Shape::RoundedRect({108.0f, 104.0f}, {148.0f, 136.0f}, 5.0f), Color::FromHex(0x8B5A2B));
    canvas.Fill(Shape::RoundedRect({108.0f, 96.0f}, {148.0f, 114.0f}, 8.0f), Color::FromHex(0xA86F3A));
    canvas.Fill(Shape::Rect({108.0f, 112.0f}, {148.0f, 117.0f}), Color::FromHex(0xFFC83D));
    canvas.Fill(Shape::RoundedRect({124.0f, 110.0f}, {132.0f, 122.0f}, 2.0f), Color::FromHex(0xFFC83D));
}

// Light rays fanning out from a point, alternating with gaps.
void Sunburst(Canvas& canvas, glm::vec2 centre, int rays, Color color) {
    const float reach = 2.0f * static_cast<float>(std::max(canvas.width(), canvas.height()));
    for (int ray = 0; ray < rays; ++ray) {
        const float from =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(ray) / static_cast<float>(rays);
        const float to = from + std::numbers::pi_v<float> / static_cast<float>(rays);
        canvas.Fill(Shape::Polygon({centre, centre + reach * glm::vec2(std::cos(from), std::sin(from)),
                                    centre + reach * glm::vec2(std::cos(to), std::sin(to))}),
                    color);
    }
}

void Interstitial(Canvas& canvas) {
    canvas.FillAll(Paint::VerticalGradient(Color::FromHex(0x6A11CB), Color::FromHex(0x2575FC), 0.0f, 960.0f));
    Sunburst(canvas, {270.0f, 380.0f}, 16, Color::FromHex(0xFFFFFF, 28));
    canvas.Fill(Shape::Circle({270.0f, 380.0f}, 190.0f), Color::FromHex(0xFFFFFF, 40));
    Motifs::GoldStar(canvas, {270.0f, 370.0f}, 160.0f);
    Motifs::Coin(canvas, {96.0f, 560.0f}, 54.0f);
    Motifs::Coin(canvas, {450.0f, 230.0f}, 44.0f);
    Motifs::CashNote(canvas, {430.0f, 600.0f}, 150.0f);
    Motifs::Token(canvas, {110.0f, 170.0f}, 46.0f);
    canvas.Fill(Shape::RoundedRect({60.0f, 80.0f}, {480.0f, 96.0f}, 8.0f), Color::FromHex(0xFFFFFF, 90));
    Motifs::PlayButton(canvas, {90.0f, 740.0f}, {450.0f, 860.0f});
}

// The picture advertisements of the level complete page: the squad charging down a road, and the chest
// spilling its coins.
void SquadPicture(Canvas& canvas) {
    canvas.FillAll(Paint::VerticalGradient(Color::FromHex(0x11998E), Color::FromHex(0x38EF7D), 0.0f, 960.0f));
    canvas.Fill(Shape::Polygon({{230.0f, 260.0f}, {310.0f, 260.0f}, {520.0f, 960.0f}, {20.0f, 960.0f}}),
                Color::FromHex(0x3B4252, 200));
    for (const glm::vec3 soldier : {glm::vec3(270.0f, 520.0f, 40.0f), glm::vec3(190.0f, 600.0f, 46.0f),
                                    glm::vec3(350.0f, 600.0f, 46.0f), glm::vec3(270.0f, 690.0f, 52.0f)}) {
        canvas.Fill(Shape::Circle({soldier.x, soldier.y - soldier.z}, soldier.z * 0.45f),
                    Color::FromHex(0xFFD7B5));
        canvas.Fill(Shape::RoundedRect({soldier.x - soldier.z * 0.5f, soldier.y - soldier.z * 0.5f},
                                       {soldier.x + soldier.z * 0.5f, soldier.y + soldier.z}, 8.0f),
                    Color::FromHex(0x2F9BFF));
    }
    Motifs::GoldStar(canvas, {270.0f, 200.0f}, 110.0f);
    Motifs::PlayButton(canvas, {90.0f, 780.0f}, {450.0f, 900.0f});
}

void ChestPicture(Canvas& canvas) {
    canvas.FillAll(Paint::VerticalGradient(Color::FromHex(0xF7971E), Color::FromHex(0xFFD200), 0.0f, 960.0f));
    Sunburst(canvas, {270.0f, 470.0f}, 20, Color::FromHex(0xFFFFFF, 36));
    canvas.Fill(Shape::RoundedRect({130.0f, 460.0f}, {410.0f, 640.0f}, 18.0f), Color::FromHex(0x8B5A2B));
    canvas.Fill(Shape::RoundedRect({120.0f, 380.0f}, {420.0f, 470.0f}, 30.0f), Color::FromHex(0xA86F3A));
    canvas.Fill(Shape::Rect({130.0f, 455.0f}, {410.0f, 475.0f}), Color::FromHex(0xFFC83D));
    canvas.Fill(Shape::RoundedRect({250.0f, 440.0f}, {290.0f, 500.0f}, 6.0f), Color::FromHex(0xFFC83D));
    for (const glm::vec3 coin : {glm::vec3(170.0f, 300.0f, 40.0f), glm::vec3(270.0f, 250.0f, 48.0f),
                                 glm::vec3(370.0f, 300.0f, 40.0f), glm::vec3(220.0f, 180.0f, 30.0f),
                                 glm::vec3(330.0f, 170.0f, 32.0f)})
        Motifs::Coin(canvas, {coin.x, coin.y}, coin.z);
    Motifs::PlayButton(canvas, {90.0f, 780.0f}, {450.0f, 900.0f});
}

void Banner(Canvas& canvas) {
    canvas.FillAll(Paint::VerticalGradient(Color::FromHex(0xFF9A2E), Color::FromHex(0xFF5E3A), 0.0f, 84.0f));
    Motifs::Coin(canvas, {44.0f, 42.0f}, 30.0f);
    Motifs::GoldStar(canvas, {120.0f, 42.0f}, 22.0f);
    Motifs::GoldStar(canvas, {172.0f, 42.0f}, 22.0f);
    Motifs::GoldStar(canvas, {224.0f, 42.0f}, 22.0f);
    canvas.Fill(Shape::RoundedRect({264.0f, 30.0f}, {372.0f, 54.0f}, 12.0f), Color::FromHex(0xFFFFFF, 110));
    Motifs::PlayButton(canvas, {396.0f, 14.0f}, {524.0f, 70.0f});
}

}  // namespace

std::vector<PictureRecipe> ScenePictureRecipes() {
    return {
        StagePreview(1,
                     {Color::FromHex(0x5CB8FF), Color::FromHex(0xCDEBFF), Color::FromHex(0x6CC24A),
                      Color::FromHex(0x8A8F99), Color::FromHex(0xFFFFFF), Color::FromHex(0x3F9A35)},
                     Color::FromHex(0x2F9BFF)),
        StagePreview(2,
                     {Color::FromHex(0xFF9F43), Color::FromHex(0xFFE0A8), Color::FromHex(0xE8C07A),
                      Color::FromHex(0xA0785A), Color::FromHex(0xFFF1D6), Color::FromHex(0xC9974F)},
                     Color::FromHex(0xFF5A5F)),
        StagePreview(3,
                     {Color::FromHex(0x1B2A4E), Color::FromHex(0x4A6FA5), Color::FromHex(0xE6EEF7),
                      Color::FromHex(0x5C6475), Color::FromHex(0xBFE3FF), Color::FromHex(0xFFFFFF)},
                     Color::FromHex(0x3CCB5A)),
        {"stage_preview_bonus", kPreviewSize, kPreviewSize, BonusStage},
        {"ad_interstitial", 540, 960, Interstitial},
        {"ad_picture_squad", 540, 960, SquadPicture},
        {"ad_picture_chest", 540, 960, ChestPicture},
        {"ad_banner", 540, 84, Banner},
    };
}

}  // namespace PictureGenerator
