// The small icons of the pages, 128 x 128 each: flat glyphs in one colour each. The "off" states of the
// settings toggles are the same glyph in grey, cut by a red slash.
#include <cmath>
#include <numbers>

#include "motifs.h"
#include "recipe_groups.h"

namespace PictureGenerator {
namespace {

// Glyph coordinates below are literal pixels on this 128 grid, so changing kSize alone would
// resize the canvas without scaling the drawings.
constexpr int kSize = 128;
constexpr glm::vec2 kCentre{64.0f, 64.0f};
constexpr Color kWhite = Color::FromHex(0xFFFFFF);
constexpr Color kOffGrey = Color::FromHex(0x9AA0A6);
constexpr Color kSlashRed = Color::FromHex(0xE5484D);

// Nothing is drawn here: the callback waits in the recipe until it is handed a canvas.
PictureRecipe Icon(std::string name, std::function<void(Canvas&)> draw) {
    return {std::move(name), kSize, kSize, std::move(draw)};
}

// Because y grows downwards, rising angles turn clockwise on screen: about kCentre with radius 40,
// 0 degrees gives (104, 64) and -90 gives (64, 24).
glm::vec2 OnCircle(glm::vec2 centre, float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return centre + radius * glm::vec2(std::cos(radians), std::sin(radians));
}

// The wedge of directions within `halfDegrees` of `degrees`, as seen from `centre`.
Shape Wedge(glm::vec2 centre, float degrees, float halfDegrees) {
    // The extra corner on the middle direction pushes the far side outwards. With halfDegrees 45
    // that side stays at least 200 * cos(22.5), about 185 pixels, from the centre; a single chord
    // would come within 141.
    return Shape::Polygon({centre, OnCircle(centre, 200.0f, degrees - halfDegrees),
                           OnCircle(centre, 200.0f, degrees),
                           OnCircle(centre, 200.0f, degrees + halfDegrees)});
}

// Walks the outline tooth by tooth in rising angle, so it never crosses itself, as Polygon
// requires. Teeth are 45 degrees apart, and each spans 26 degrees at its foot and 16 at its tip,
// leaving 19 degrees between neighbouring feet.
Shape Gear() {
    constexpr int kTeeth = 8;
    std::vector<glm::vec2> outline;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const float angle = 360.0f * static_cast<float>(tooth) / kTeeth;
        outline.push_back(OnCircle(kCentre, 40.0f, angle - 13.0f));
        outline.push_back(OnCircle(kCentre, 54.0f, angle - 8.0f));
        outline.push_back(OnCircle(kCentre, 54.0f, angle + 8.0f));
        outline.push_back(OnCircle(kCentre, 40.0f, angle + 13.0f));
    }
    // The hole is cut after the growth, so its radius stays 17; growing last would shrink it to
    // 14. Tooth corners end up reaching 57 pixels from the centre.
    return Shape::Polygon(std::move(outline)).Expanded(3.0f).Subtract(Shape::Circle(kCentre, 17.0f));
}

// Described once pointing right and mirrored about x = 64 for left: the tail at x = 20 lands at
// 108. Mirroring reverses the winding order, which Polygon accepts.
Shape Arrow(bool pointsRight) {
    const float s = pointsRight ? 1.0f : -1.0f;
    const auto at = [s](float x, float y) { return glm::vec2(64.0f + s * (x - 64.0f), y); };
    return Shape::Polygon({at(20.0f, 55.0f), at(66.0f, 55.0f), at(66.0f, 30.0f), at(106.0f, 64.0f),
                           at(66.0f, 98.0f), at(66.0f, 73.0f), at(20.0f, 73.0f)})
        .Expanded(4.0f);
}

Shape MusicNote() {
    // The stems run down to the centre height of their heads and the beam overlaps both stem tops,
    // so the union leaves no gaps between the pieces.
    return Shape::Circle({40.0f, 96.0f}, 16.0f)
        .Union(Shape::Circle({92.0f, 84.0f}, 16.0f))
        .Union(Shape::Rect({50.0f, 26.0f}, {57.0f, 96.0f}))
        .Union(Shape::Rect({102.0f, 14.0f}, {109.0f, 84.0f}))
        .Union(Shape::Polygon({{50.0f, 26.0f}, {109.0f, 12.0f}, {109.0f, 30.0f}, {50.0f, 44.0f}}));
}

Shape Speaker() {
    const glm::vec2 mouth{62.0f, 64.0f};
    const Shape body =
        Shape::Polygon(
            {{16.0f, 48.0f}, {36.0f, 48.0f}, {62.0f, 24.0f}, {62.0f, 104.0f}, {36.0f, 80.0f}, {16.0f, 80.0f}})
            .Expanded(3.0f);
    // Full rings are clipped to 45 degrees either side of +x as seen from the mouth. They cover
    // radii 19.5 to 28.5 and 39.5 to 48.5, so the outer wave ends at x = 110.5, inside the canvas.
    const Shape waves = Shape::Ring(mouth, 24.0f, 9.0f)
                            .Union(Shape::Ring(mouth, 44.0f, 9.0f))
                            .Intersect(Wedge(mouth, 0.0f, 45.0f));
    return body.Union(waves);
}

Shape Phone() {
    const Shape phone = Shape::RoundedRect({44.0f, 16.0f}, {84.0f, 112.0f}, 10.0f)
                            .Subtract(Shape::RoundedRect({51.0f, 28.0f}, {77.0f, 96.0f}, 3.0f));
    // The bars mirror about x = 64: 30 pairs with 98, and 14 with 114.
    const Shape buzz = Shape::Capsule({30.0f, 46.0f}, {30.0f, 82.0f}, 4.5f)
                           .Union(Shape::Capsule({14.0f, 54.0f}, {14.0f, 74.0f}, 4.5f))
                           .Union(Shape::Capsule({98.0f, 46.0f}, {98.0f, 82.0f}, 4.5f))
                           .Union(Shape::Capsule({114.0f, 54.0f}, {114.0f, 74.0f}, 4.5f));
    return phone.Union(buzz).Union(Shape::Circle({64.0f, 104.0f}, 4.0f));
}

void OffGlyph(Canvas& canvas, const Shape& glyph) {
    // Both slashes must share their first two arguments so that the red one follows the cut. The
    // cut is taken out of the glyph before filling, so no grey is painted there.
    canvas.Fill(glyph.Subtract(Motifs::Slash(kCentre, 58.0f, 26.0f)), kOffGrey);
    canvas.Fill(Motifs::Slash(kCentre, 58.0f, 12.0f), kSlashRed);
}

void Lock(Canvas& canvas) {
    // Only the upper part of the outlined box survives the clip at y = 64; the body, painted next
    // from y = 56, hides the cut ends. Radius 26 is half the 52 pixel width, which makes the top a
    // half circle.
    canvas.Fill(Shape::RoundedRect({38.0f, 12.0f}, {90.0f, 90.0f}, 26.0f)
                    .Outline(12.0f)
                    .Intersect(Shape::Rect({0.0f, 0.0f}, {128.0f, 64.0f})),
                Color::FromHex(0x9AA4B5));
    canvas.Fill(Shape::RoundedRect({24.0f, 56.0f}, {104.0f, 118.0f}, 12.0f),
                Paint::VerticalGradient(Color::FromHex(0xFFC95C), Color::FromHex(0xE39A1E), 56.0f, 118.0f));
    canvas.Fill(
        Shape::Circle({64.0f, 82.0f}, 8.0f).Union(Shape::RoundedRect({60.0f, 82.0f}, {68.0f, 102.0f}, 3.0f)),
        Color::FromHex(0x8A5A00));
}

void AdVideo(Canvas& canvas, glm::vec2 centre, float halfWidth) {
    const glm::vec2 half(halfWidth, halfWidth * 0.72f);
    canvas.Fill(Shape::RoundedRect(centre - half, centre + half, halfWidth * 0.3f),
                Paint::VerticalGradient(Color::FromHex(0xFF9A3D), Color::FromHex(0xF2600C), centre.y - half.y,
                                        centre.y + half.y));
    canvas.Fill(Motifs::PlayTriangle(centre, halfWidth * 0.45f), kWhite);
}

void Home(Canvas& canvas) {
    const Shape house = Shape::Polygon({{64.0f, 16.0f},
                                        {114.0f, 60.0f},
                                        {100.0f, 60.0f},
                                        {100.0f, 110.0f},
                                        {28.0f, 110.0f},
                                        {28.0f, 60.0f},
                                        {14.0f, 60.0f}})
                            .Expanded(3.0f);
    // The door runs to y = 140, past the floor at 113 after expansion, so it is open at the bottom
    // and its lower rounded corners fall outside the house.
    canvas.Fill(house.Subtract(Shape::RoundedRect({53.0f, 76.0f}, {75.0f, 140.0f}, 8.0f)),
                Color::FromHex(0x8E6CEF));
}

void Reset(Canvas& canvas) {
    constexpr float kRadius = 40.0f;
    constexpr float kEnd = 280.0f;  // the arc runs clockwise from -30 degrees round to here
    // The wedge removes -80 to -30 degrees. Since -80 is the same direction as kEnd (280), a
    // change to one needs the other, or the arrowhead leaves the end of the arc.
    const Shape arc = Shape::Ring(kCentre, kRadius, 14.0f).Subtract(Wedge(kCentre, -55.0f, 25.0f));
    const glm::vec2 end = OnCircle(kCentre, kRadius, kEnd);
    const glm::vec2 outward = OnCircle({0.0f, 0.0f}, 1.0f, kEnd);
    // The outward direction turned 90 degrees clockwise: the tangent towards rising angles.
    const glm::vec2 forward(-outward.y, outward.x);
    // The base reaches 20 pixels either side of the band's middle, 13 past its half thickness of
    // 7, and the tip points into the gap, which is about 35 pixels long at this radius.
    const Shape head = Shape::Polygon({end + outward * 20.0f, end + forward * 22.0f, end - outward * 20.0f});
    canvas.Fill(arc.Union(head.Expanded(1.5f)), Color::FromHex(0x1FA2FF));
}

void Store(Canvas& canvas) {
    // Built like the lock's shackle: clipped at y = 48, with the bag painted afterwards from y =
    // 44 to cover the cut ends.
    canvas.Fill(Shape::RoundedRect({42.0f, 14.0f}, {86.0f, 74.0f}, 22.0f)
                    .Outline(9.0f)
                    .Intersect(Shape::Rect({0.0f, 0.0f}, {128.0f, 48.0f})),
                Color::FromHex(0xC2185B));
    canvas.Fill(Shape::RoundedRect({20.0f, 44.0f}, {108.0f, 118.0f}, 12.0f),
                Paint::VerticalGradient(Color::FromHex(0xFF7BA6), Color::FromHex(0xF0437A), 44.0f, 118.0f));
    canvas.Fill(Shape::Circle({46.0f, 58.0f}, 5.0f).Union(Shape::Circle({82.0f, 58.0f}, 5.0f)),
                Color::FromHex(0xC2185B));
}

void Loading(Canvas& canvas) {
    constexpr int kDots = 8;
    for (int dot = 0; dot < kDots; ++dot) {
        // Falls from 255 to 87 over the eight dots. Twelve dots would take it below zero and wrap
        // in uint8_t; the 45 degree step below also assumes eight.
        const auto alpha = static_cast<uint8_t>(255 - dot * 24);
        // The first, strongest dot sits at the top and the rest follow anticlockwise, so the fade
        // trails behind when the picture is turned clockwise.
        canvas.Fill(Shape::Circle(OnCircle(kCentre, 44.0f, -90.0f - 45.0f * static_cast<float>(dot)), 10.0f),
                    Color::FromHex(0x4C9AFF, alpha));
    }
}

}  // namespace

std::vector<PictureRecipe> ScreenIconRecipes() {
    // Captured by value below: the recipes outlive this function, so a reference to it would
    // dangle.
    const Color blue = Color::FromHex(0x4C9AFF);
    return {
        Icon("icon_settings",
             [](Canvas& canvas) {
                 canvas.Fill(Gear(), Paint::VerticalGradient(Color::FromHex(0x8394BA),
                                                             Color::FromHex(0x4A5A7D), 8.0f, 120.0f));
             }),
        Icon("icon_pause",
             [blue](Canvas& canvas) {
                 canvas.Fill(Shape::RoundedRect({30.0f, 24.0f}, {56.0f, 104.0f}, 8.0f)
                                 .Union(Shape::RoundedRect({72.0f, 24.0f}, {98.0f, 104.0f}, 8.0f)),
                             blue);
             }),
        Icon("icon_play",
             [](Canvas& canvas) {
                 canvas.Fill(Motifs::PlayTriangle(kCentre, 56.0f), Color::FromHex(0x3CCB5A));
             }),
        Icon("icon_close",
             [](Canvas& canvas) {
                 canvas.Fill(Shape::Circle(kCentre, 60.0f), Color::FromHex(0xE5484D));
                 canvas.Fill(Shape::Capsule({42.0f, 42.0f}, {86.0f, 86.0f}, 8.0f)
                                 .Union(Shape::Capsule({86.0f, 42.0f}, {42.0f, 86.0f}, 8.0f)),
                             kWhite);
             }),
        Icon("icon_check",
             [](Canvas& canvas) {
                 canvas.Fill(Shape::Circle(kCentre, 60.0f), Color::FromHex(0x2FB463));
                 // The strokes share the point (56, 86), where their round ends merge into a
                 // smooth corner.
                 canvas.Fill(Shape::Capsule({36.0f, 66.0f}, {56.0f, 86.0f}, 8.0f)
                                 .Union(Shape::Capsule({56.0f, 86.0f}, {94.0f, 44.0f}, 8.0f)),
                             kWhite);
             }),
        Icon("icon_lock", Lock),
        Icon("icon_ad_video", [](Canvas& canvas) { AdVideo(canvas, kCentre, 56.0f); }),
        Icon("icon_no_ads",
             [](Canvas& canvas) {
                 // Smaller than in icon_ad_video and painted first, so the mark lies on top. The
                 // box stays within 46.8 pixels of the centre, less than the 62 given to the mark.
                 AdVideo(canvas, kCentre, 38.0f);
                 Motifs::NoMark(canvas, kCentre, 62.0f);
             }),
        Icon("icon_arrow_left", [](Canvas& canvas) { canvas.Fill(Arrow(false), Color::FromHex(0x2EC4B6)); }),
        Icon("icon_arrow_right", [](Canvas& canvas) { canvas.Fill(Arrow(true), Color::FromHex(0x2EC4B6)); }),
        Icon("icon_star",
             [](Canvas& canvas) {
                 Motifs::GoldStar(canvas, {64.0f, 68.0f}, 60.0f);
             }),
        Icon("icon_home", Home),
        Icon("icon_reset", Reset),
        Icon("icon_store", Store),
        Icon("icon_loading", Loading),
        Icon("icon_music_on", [](Canvas& canvas) { canvas.Fill(MusicNote(), Color::FromHex(0x7C4DFF)); }),
        Icon("icon_music_off", [](Canvas& canvas) { OffGlyph(canvas, MusicNote()); }),
        Icon("icon_sound_on", [](Canvas& canvas) { canvas.Fill(Speaker(), Color::FromHex(0x00A8C8)); }),
        Icon("icon_sound_off", [](Canvas& canvas) { OffGlyph(canvas, Speaker()); }),
        Icon("icon_vibration_on", [](Canvas& canvas) { canvas.Fill(Phone(), Color::FromHex(0xFF8A00)); }),
        Icon("icon_vibration_off", [](Canvas& canvas) { OffGlyph(canvas, Phone()); }),
    };
}

}  // namespace PictureGenerator
