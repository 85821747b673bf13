// Backgrounds of buttons, panels and bars. Buttons have a darker lip along the bottom so they read as
// pressable; the frame and the pill have plain rounded corners, so the UI can stretch their middles.
#include "recipe_groups.h"

namespace PictureGenerator {
namespace {

// The face runs from top to bottom as a gradient; lip colours the strip left showing beneath it.
struct ButtonColors {
    Color lip;
    Color top;
    Color bottom;
};

// Proportions follow the canvas height: at 96 the radius is 28.8 and the lip 7.68 pixels.
void RoundedButton(Canvas& canvas, const ButtonColors& colors) {
    const auto w = static_cast<float>(canvas.width());
    const auto h = static_cast<float>(canvas.height());
    const float radius = h * 0.3f;
    const float lip = h * 0.08f;
    // Painted first; the face then ends one lip height higher and leaves this colour showing along
    // the bottom.
    canvas.Fill(Shape::RoundedRect({0.0f, lip}, {w, h}, radius), colors.lip);
    canvas.Fill(Shape::RoundedRect({0.0f, 0.0f}, {w, h - lip}, radius),
                Paint::VerticalGradient(colors.top, colors.bottom, 0.0f, h - lip));
    canvas.Fill(Shape::RoundedRect({radius * 0.5f, h * 0.07f}, {w - radius * 0.5f, h * 0.38f}, h * 0.15f),
                Color::FromHex(0xFFFFFF, 32));
}

void RoundButton(Canvas& canvas) {
    const glm::vec2 centre{64.0f, 62.0f};
    // Same radius as the face but centred 4 pixels lower, so a crescent shows beneath it, down to
    // y = 128.
    canvas.Fill(Shape::Circle({64.0f, 66.0f}, 62.0f), Color::FromHex(0x1F5FBF));
    const Shape face = Shape::Circle(centre, 62.0f);
    canvas.Fill(face,
                Paint::VerticalGradient(Color::FromHex(0x74B4FF), Color::FromHex(0x3D7FE0), 0.0f, 124.0f));
    // The highlight circle reaches up to y = -14; intersecting it with the face keeps the light
    // from spilling past the rim.
    canvas.Fill(face.Intersect(Shape::Circle({64.0f, 30.0f}, 44.0f)), Color::FromHex(0xFFFFFF, 40));
}

void Frame(Canvas& canvas) {
    canvas.Fill(Shape::RoundedRect({0.0f, 0.0f}, {256.0f, 256.0f}, 36.0f), Color::FromHex(0x3B4A6B));
    // The 10 pixel inset leaves the darker box showing as a border.
    canvas.Fill(Shape::RoundedRect({10.0f, 10.0f}, {246.0f, 246.0f}, 28.0f),
                Paint::VerticalGradient(Color::FromHex(0xFFFFFF), Color::FromHex(0xE4EBF5), 10.0f, 246.0f));
}

// At height 32 the ends have radius 16 and the shine spans y = 6.4 to 12.8. Its axis stops h / 2
// short of either side, which keeps it within the rounded ends.
void Bar(Canvas& canvas, Paint paint, Color shine) {
    const auto w = static_cast<float>(canvas.width());
    const auto h = static_cast<float>(canvas.height());
    canvas.Fill(Shape::RoundedRect({0.0f, 0.0f}, {w, h}, h * 0.5f), paint);
    canvas.Fill(Shape::Capsule({h * 0.5f, h * 0.3f}, {w - h * 0.5f, h * 0.3f}, h * 0.1f), shine);
}

void TimerRing(Canvas& canvas) {
    // The band covers radii 47 to 61, leaving 3 pixels to the canvas edge.
    canvas.Fill(Shape::Ring({64.0f, 64.0f}, 54.0f, 14.0f),
                Paint::VerticalGradient(Color::FromHex(0xFFD84D), Color::FromHex(0xFFA000), 0.0f, 128.0f));
}

}  // namespace

// RoundedButton and Bar read the canvas size, while RoundButton, Frame, TimerRing and the two
// plain panels use fixed coordinates, so a size changed in this table must be changed in those
// drawings as well.
std::vector<PictureRecipe> WidgetRecipes() {
    return {
        // A green deep enough for the white caption to read at 3:1 and more.
        {"button_rounded", 256, 96,
         [](Canvas& canvas) {
             RoundedButton(canvas,
                           {Color::FromHex(0x155F28), Color::FromHex(0x2A9A44), Color::FromHex(0x1E8236)});
         }},
        {"button_rounded_disabled", 256, 96,
         [](Canvas& canvas) {
             RoundedButton(canvas,
                           {Color::FromHex(0x7D8590), Color::FromHex(0xCDD2D8), Color::FromHex(0xA3AAB3)});
         }},
        {"button_round", 128, 128, RoundButton},
        {"panel_frame", 256, 256, Frame},
        {"panel_counter", 256, 80,
         [](Canvas& canvas) {
             canvas.Fill(Shape::RoundedRect({0.0f, 0.0f}, {256.0f, 80.0f}, 40.0f),
                         Color::FromHex(0x101828, 150));
         }},
        {"panel_toast", 256, 96,
         [](Canvas& canvas) {
             canvas.Fill(Shape::RoundedRect({0.0f, 0.0f}, {256.0f, 96.0f}, 28.0f),
                         Color::FromHex(0x161B26, 235));
         }},
        {"progress_bar_background", 256, 32,
         [](Canvas& canvas) {
             Bar(canvas, Paint::Solid(Color::FromHex(0x2B2F3A)), Color::FromHex(0x000000, 50));
         }},
        {"progress_bar_fill", 256, 32,
         [](Canvas& canvas) {
             // The gradient's end at 32 repeats the recipe's height and must follow it.
             Bar(canvas,
                 Paint::VerticalGradient(Color::FromHex(0x8BF07A), Color::FromHex(0x35B834), 0.0f, 32.0f),
                 Color::FromHex(0xFFFFFF, 90));
         }},
        {"timer_ring", 128, 128, TimerRing},
    };
}

}  // namespace PictureGenerator
