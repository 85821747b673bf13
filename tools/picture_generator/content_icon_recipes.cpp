// Currency icons and the icons of the road's gates and upgrades, 128 x 128 each, one strong colour each
// so they tell apart at a glance on a busy road; and the white dot that particles are drawn with, tinted
// by each effect.
#include "motifs.h"
#include "recipe_groups.h"

namespace PictureGenerator {
namespace {

constexpr int kSize = 128;
constexpr glm::vec2 kCentre{64.0f, 64.0f};

PictureRecipe Icon(std::string name, std::function<void(Canvas&)> draw) {
    return {std::move(name), kSize, kSize, std::move(draw)};
}

void Heart(Canvas& canvas) {
    const Shape lobes = Shape::Circle({44.0f, 48.0f}, 26.0f).Union(Shape::Circle({84.0f, 48.0f}, 26.0f));
    const Shape point = Shape::Polygon({{21.0f, 60.0f}, {107.0f, 60.0f}, {64.0f, 108.0f}}).Expanded(3.0f);
    canvas.Fill(lobes.Union(point),
                Paint::VerticalGradient(Color::FromHex(0xFF7A90), Color::FromHex(0xE0304E), 20.0f, 110.0f));
    canvas.Fill(Shape::Circle({40.0f, 40.0f}, 8.0f), Color::FromHex(0xFFFFFF, 150));
}

void Bullet(Canvas& canvas) {
    const Shape nose = Shape::RoundedRect({46.0f, 14.0f}, {82.0f, 90.0f}, 18.0f)
                           .Union(Shape::Rect({46.0f, 50.0f}, {82.0f, 90.0f}));
    canvas.Fill(nose,
                Paint::VerticalGradient(Color::FromHex(0xF2884B), Color::FromHex(0xC2541F), 14.0f, 90.0f));
    canvas.Fill(Shape::RoundedRect({40.0f, 80.0f}, {88.0f, 114.0f}, 4.0f), Color::FromHex(0xD9A21B));
    canvas.Fill(Shape::Rect({40.0f, 104.0f}, {88.0f, 108.0f}), Color::FromHex(0xA87B0C));
}

void Lightning(Canvas& canvas) {
    const Shape bolt =
        Shape::Polygon(
            {{74.0f, 8.0f}, {30.0f, 72.0f}, {60.0f, 72.0f}, {50.0f, 120.0f}, {98.0f, 52.0f}, {68.0f, 52.0f}})
            .Expanded(2.0f);
    canvas.Fill(bolt.Expanded(4.0f), Color::FromHex(0xE0A000));
    canvas.Fill(bolt, Color::FromHex(0xFFD83F));
}

void Target(Canvas& canvas) {
    const Color indigo = Color::FromHex(0x5E60CE);
    canvas.Fill(Shape::Ring(kCentre, 48.0f, 10.0f), indigo);
    canvas.Fill(Shape::Ring(kCentre, 28.0f, 10.0f), indigo);
    canvas.Fill(Shape::Circle(kCentre, 9.0f), Color::FromHex(0xE5484D));
    const Shape ticks = Shape::Rect({60.0f, 2.0f}, {68.0f, 22.0f})
                            .Union(Shape::Rect({60.0f, 106.0f}, {68.0f, 126.0f}))
                            .Union(Shape::Rect({2.0f, 60.0f}, {22.0f, 68.0f}))
                            .Union(Shape::Rect({106.0f, 60.0f}, {126.0f, 68.0f}));
    canvas.Fill(ticks, indigo);
}

void Person(Canvas& canvas) {
    const Paint blue =
        Paint::VerticalGradient(Color::FromHex(0x4FA3FF), Color::FromHex(0x1E6FD9), 10.0f, 120.0f);
    canvas.Fill(Shape::Circle({64.0f, 36.0f}, 24.0f), blue);
    canvas.Fill(Shape::RoundedRect({26.0f, 66.0f}, {102.0f, 140.0f}, 34.0f)
                    .Intersect(Shape::Rect({0.0f, 0.0f}, {128.0f, 118.0f})),
                blue);
}

void Gun(Canvas& canvas) {
    const Shape body = Shape::Polygon({{10.0f, 38.0f},
                                       {118.0f, 38.0f},
                                       {118.0f, 62.0f},
                                       {64.0f, 62.0f},
                                       {58.0f, 72.0f},
                                       {50.0f, 72.0f},
                                       {54.0f, 108.0f},
                                       {28.0f, 108.0f},
                                       {28.0f, 62.0f},
                                       {10.0f, 62.0f}})
                           .Expanded(2.0f);
    canvas.Fill(body,
                Paint::VerticalGradient(Color::FromHex(0x78909C), Color::FromHex(0x455A64), 36.0f, 110.0f));
    canvas.Fill(Shape::Rect({18.0f, 30.0f}, {30.0f, 38.0f}), Color::FromHex(0x455A64));
    canvas.Fill(Shape::Ring({56.0f, 70.0f}, 9.0f, 4.0f), Color::FromHex(0x37474F));
}

// Soft edged: discs of rising opacity towards the centre.
void ParticleDot(Canvas& canvas) {
    constexpr int kRings = 6;
    for (int ring = 0; ring < kRings; ++ring) {
        const float radius = 60.0f - 8.0f * static_cast<float>(ring);
        canvas.Fill(Shape::Circle(kCentre, radius), Color::FromHex(0xFFFFFF, 70));
    }
}

}  // namespace

std::vector<PictureRecipe> ContentIconRecipes() {
    return {
        Icon("icon_coin", [](Canvas& canvas) { Motifs::Coin(canvas, kCentre, 60.0f); }),
        Icon("icon_cash",
             [](Canvas& canvas) {
                 Motifs::CashNote(canvas, {60.0f, 70.0f}, 108.0f);
             }),
        Icon("icon_token", [](Canvas& canvas) { Motifs::Token(canvas, kCentre, 60.0f); }),
        Icon("icon_health", Heart),
        Icon("icon_damage", Bullet),
        Icon("icon_fire_rate", Lightning),
        Icon("icon_range", Target),
        Icon("icon_character", Person),
        Icon("icon_weapon", Gun),
        Icon("particle_dot", ParticleDot),
    };
}

}  // namespace PictureGenerator
