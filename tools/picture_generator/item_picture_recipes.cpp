// The pictures of the characters and guns a gate or booster gives, 128 x 128 each, named after their
// content records: characters as head-and-shoulders portraits, guns side on with the muzzle to the right.
// Each keeps a silhouette and a main colour of its own, so two items on one road row tell apart at the
// size of a world label.
#include "recipe_groups.h"

namespace PictureGenerator {
namespace {

constexpr int kSize = 128;

constexpr Color kSkin = Color::FromHex(0xF2C191);
constexpr Color kSkinShade = Color::FromHex(0xD9A06E);
constexpr Color kDark = Color::FromHex(0x263238);
constexpr Color kSteel = Color::FromHex(0x546E7A);
constexpr Color kSteelDark = Color::FromHex(0x37474F);
constexpr Color kWood = Color::FromHex(0x9C5B2E);

PictureRecipe Picture(std::string name, std::function<void(Canvas&)> draw) {
    return {std::move(name), kSize, kSize, std::move(draw)};
}

Paint Gradient(uint32_t top, uint32_t bottom, float topY, float bottomY) {
    return Paint::VerticalGradient(Color::FromHex(top), Color::FromHex(bottom), topY, bottomY);
}

// Shoulders cut off by the bottom edge, as in a portrait.
Shape Shoulders(float top) {
    return Shape::RoundedRect({18.0f, top}, {110.0f, 150.0f}, 30.0f)
        .Intersect(Shape::Rect({0.0f, 0.0f}, {128.0f, 126.0f}));
}

void Eyes(Canvas& canvas, float y) {
    canvas.Fill(Shape::Circle({54.0f, y}, 4.0f).Union(Shape::Circle({74.0f, y}, 4.0f)), kDark);
}

void Soldier(Canvas& canvas) {
    canvas.Fill(Shoulders(84.0f), Gradient(0x6E9B4C, 0x44702E, 84.0f, 126.0f));
    canvas.Fill(Shape::Rect({58.0f, 70.0f}, {70.0f, 90.0f}), kSkinShade);  // neck
    canvas.Fill(Shape::Circle({64.0f, 58.0f}, 24.0f), kSkin);
    Eyes(canvas, 62.0f);
    // A round helmet with a brim over the brow.
    const Shape dome =
        Shape::Circle({64.0f, 52.0f}, 29.0f).Intersect(Shape::Rect({0.0f, 0.0f}, {128.0f, 52.0f}));
    canvas.Fill(dome.Union(Shape::RoundedRect({30.0f, 46.0f}, {98.0f, 56.0f}, 5.0f)),
                Gradient(0x5F8A3E, 0x3C5F26, 22.0f, 56.0f));
    canvas.Fill(Shape::Rect({34.0f, 100.0f}, {94.0f, 106.0f}), Color::FromHex(0x2F4A1E));  // strap
}

void Ranger(Canvas& canvas) {
    canvas.Fill(Shoulders(86.0f), Gradient(0x3AA89A, 0x1F7268, 86.0f, 126.0f));
    canvas.Fill(Shape::Circle({64.0f, 60.0f}, 23.0f), kSkin);
    Eyes(canvas, 58.0f);
    // A scarf over the mouth and a wide-brimmed hat.
    canvas.Fill(Shape::RoundedRect({40.0f, 66.0f}, {88.0f, 90.0f}, 10.0f), Color::FromHex(0xC0392B));
    canvas.Fill(Shape::RoundedRect({14.0f, 38.0f}, {114.0f, 48.0f}, 5.0f), Color::FromHex(0x6D3F1C));
    canvas.Fill(Shape::RoundedRect({40.0f, 12.0f}, {88.0f, 44.0f}, 12.0f),
                Gradient(0x9A6232, 0x75461F, 12.0f, 44.0f));
    canvas.Fill(Shape::Rect({40.0f, 32.0f}, {88.0f, 38.0f}), Color::FromHex(0x3E2410));  // hat band
}

void Drone(Canvas& canvas) {
    const Color rotor = Color::FromHex(0x90A4AE, 200);
    canvas.Fill(Shape::Capsule({24.0f, 40.0f}, {104.0f, 40.0f}, 5.0f), kSteelDark);  // arms
    canvas.Fill(Shape::RoundedRect({6.0f, 26.0f}, {42.0f, 34.0f}, 4.0f), rotor);
    canvas.Fill(Shape::RoundedRect({86.0f, 26.0f}, {122.0f, 34.0f}, 4.0f), rotor);
    canvas.Fill(
        Shape::Rect({21.0f, 30.0f}, {27.0f, 42.0f}).Union(Shape::Rect({101.0f, 30.0f}, {107.0f, 42.0f})),
        kSteelDark);
    canvas.Fill(Shape::Circle({64.0f, 72.0f}, 38.0f), Gradient(0xB0BEC5, 0x607D8B, 34.0f, 110.0f));
    canvas.Fill(Shape::Circle({64.0f, 72.0f}, 18.0f), kDark);
    canvas.Fill(Shape::Circle({64.0f, 72.0f}, 10.0f), Color::FromHex(0x4DD0E1));
    canvas.Fill(Shape::Circle({60.0f, 68.0f}, 3.5f), Color::FromHex(0xFFFFFF, 220));
    canvas.Fill(Shape::Capsule({50.0f, 112.0f}, {78.0f, 112.0f}, 4.0f), kSteelDark);  // skid
}

void Pistol(Canvas& canvas) {
    canvas.Fill(Shape::RoundedRect({28.0f, 40.0f}, {104.0f, 60.0f}, 4.0f),
                Gradient(0x78909C, 0x455A64, 40.0f, 60.0f));
    canvas.Fill(
        Shape::Polygon({{34.0f, 58.0f}, {60.0f, 58.0f}, {56.0f, 100.0f}, {30.0f, 100.0f}}).Expanded(2.0f),
        kSteelDark);
    canvas.Fill(
        Shape::Ring({66.0f, 64.0f}, 8.0f, 4.0f).Intersect(Shape::Rect({50.0f, 60.0f}, {80.0f, 80.0f})),
        kDark);
    canvas.Fill(Shape::Rect({96.0f, 34.0f}, {100.0f, 40.0f}), kDark);  // front sight
}

void Rifle(Canvas& canvas) {
    canvas.Fill(
        Shape::Polygon({{6.0f, 56.0f}, {34.0f, 52.0f}, {34.0f, 70.0f}, {10.0f, 82.0f}}).Expanded(2.0f),
        kSteelDark);  // stock
    canvas.Fill(Shape::RoundedRect({32.0f, 50.0f}, {92.0f, 68.0f}, 3.0f),
                Gradient(0x607D8B, 0x37474F, 50.0f, 68.0f));
    canvas.Fill(Shape::Rect({90.0f, 55.0f}, {124.0f, 61.0f}), kDark);  // barrel
    canvas.Fill(Shape::Polygon({{62.0f, 66.0f}, {74.0f, 66.0f}, {70.0f, 94.0f}, {60.0f, 92.0f}}),
                kDark);  // magazine
    canvas.Fill(
        Shape::Polygon({{40.0f, 66.0f}, {52.0f, 66.0f}, {48.0f, 86.0f}, {38.0f, 86.0f}}).Expanded(1.5f),
        kSteelDark);                                                               // grip
    canvas.Fill(Shape::RoundedRect({46.0f, 36.0f}, {80.0f, 46.0f}, 5.0f), kDark);  // scope
    canvas.Fill(
        Shape::Rect({56.0f, 44.0f}, {60.0f, 50.0f}).Union(Shape::Rect({68.0f, 44.0f}, {72.0f, 50.0f})),
        kDark);
    canvas.Fill(Shape::Circle({80.0f, 41.0f}, 3.0f), Color::FromHex(0x4DD0E1));
}

void Shotgun(Canvas& canvas) {
    canvas.Fill(Shape::Polygon({{4.0f, 60.0f}, {40.0f, 54.0f}, {42.0f, 70.0f}, {8.0f, 84.0f}}).Expanded(3.0f),
                Gradient(0xB8743F, 0x7A4322, 52.0f, 86.0f));  // wooden stock
    canvas.Fill(Shape::RoundedRect({38.0f, 52.0f}, {66.0f, 70.0f}, 3.0f), kSteelDark);
    canvas.Fill(
        Shape::Rect({64.0f, 50.0f}, {124.0f, 57.0f}).Union(Shape::Rect({64.0f, 58.0f}, {124.0f, 65.0f})),
        kSteel);  // two barrels
    canvas.Fill(Shape::Rect({64.0f, 57.0f}, {124.0f, 58.0f}), kDark);
    canvas.Fill(Shape::RoundedRect({76.0f, 64.0f}, {108.0f, 74.0f}, 4.0f), kWood);  // pump
    canvas.Fill(
        Shape::Ring({52.0f, 72.0f}, 7.0f, 3.5f).Intersect(Shape::Rect({40.0f, 70.0f}, {64.0f, 86.0f})),
        kDark);
}

void Blaster(Canvas& canvas) {
    const Color glow = Color::FromHex(0x40F0D0);
    canvas.Fill(Shape::RoundedRect({22.0f, 40.0f}, {92.0f, 70.0f}, 14.0f),
                Gradient(0x9B6BE8, 0x5B2DB0, 40.0f, 70.0f));
    canvas.Fill(
        Shape::Polygon({{34.0f, 66.0f}, {56.0f, 66.0f}, {50.0f, 102.0f}, {30.0f, 100.0f}}).Expanded(3.0f),
        Color::FromHex(0x3E1E80));                                                       // grip
    canvas.Fill(Shape::RoundedRect({88.0f, 46.0f}, {112.0f, 64.0f}, 6.0f), kSteelDark);  // emitter
    canvas.Fill(Shape::Circle({114.0f, 55.0f}, 9.0f), glow.WithAlpha(110));
    canvas.Fill(Shape::Circle({114.0f, 55.0f}, 5.0f), glow);
    for (const float x : {40.0f, 54.0f, 68.0f})  // the charge coil
        canvas.Fill(Shape::RoundedRect({x, 46.0f}, {x + 7.0f, 64.0f}, 3.0f), glow);
    canvas.Fill(Shape::Polygon({{44.0f, 40.0f}, {70.0f, 40.0f}, {62.0f, 28.0f}, {50.0f, 28.0f}}),
                Color::FromHex(0x3E1E80));
}

}  // namespace

std::vector<PictureRecipe> ItemPictureRecipes() {
    return {
        Picture("character_soldier", Soldier), Picture("character_ranger", Ranger),
        Picture("character_drone", Drone),     Picture("gun_pistol", Pistol),
        Picture("gun_rifle", Rifle),           Picture("gun_shotgun", Shotgun),
        Picture("gun_blaster", Blaster),
    };
}

}  // namespace PictureGenerator
