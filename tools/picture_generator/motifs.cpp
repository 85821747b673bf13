#include "motifs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace PictureGenerator::Motifs {
namespace {

constexpr Color kWhite = Color::FromHex(0xFFFFFF);
constexpr Color kNoRed = Color::FromHex(0xE5484D);

glm::vec2 OnCircle(glm::vec2 centre, float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return centre + radius * glm::vec2(std::cos(radians), std::sin(radians));
}

}  // namespace

Shape RegularPolygon(glm::vec2 centre, float radius, int sides, float rotationDegrees) {
    std::vector<glm::vec2> corners;
    corners.reserve(static_cast<size_t>(std::max(sides, 0)));
    for (int i = 0; i < sides; ++i)
        corners.push_back(OnCircle(
            centre, radius, rotationDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)));
    return Shape::Polygon(std::move(corners));
}

Shape PlayTriangle(glm::vec2 centre, float radius) {
    // Shrunk and grown back by the same amount: the outline stays, the corners round off.
    const float rounding = radius * 0.15f;
    const glm::vec2 shifted = centre + glm::vec2(radius * 0.12f, 0.0f);  // optical centre of a triangle
    return RegularPolygon(shifted, radius - rounding * 2.0f, 3, 0.0f).Expanded(rounding);
}

Shape Slash(glm::vec2 centre, float radius, float thickness) {
    const glm::vec2 offset = glm::vec2(radius, radius) * 0.70710678f;
    return Shape::Capsule(centre - offset, centre + offset, thickness * 0.5f);
}

void Coin(Canvas& canvas, glm::vec2 centre, float radius) {
    canvas.Fill(Shape::Circle(centre, radius), Color::FromHex(0xC98A10));
    canvas.Fill(Shape::Circle(centre, radius * 0.84f),
                Paint::VerticalGradient(Color::FromHex(0xFFE36E), Color::FromHex(0xF2B705), centre.y - radius,
                                        centre.y + radius));
    canvas.Fill(Shape::Ring(centre, radius * 0.66f, radius * 0.07f), Color::FromHex(0xFFF4B8));
    canvas.Fill(Shape::Star(centre, radius * 0.42f, radius * 0.18f, 5), Color::FromHex(0xDB9300));
}

void CashNote(Canvas& canvas, glm::vec2 centre, float width) {
    const glm::vec2 half(width * 0.5f, width * 0.3f);
    const float radius = width * 0.08f;
    const glm::vec2 back = centre + glm::vec2(width * 0.06f, -width * 0.08f);
    canvas.Fill(Shape::RoundedRect(back - half, back + half, radius), Color::FromHex(0x1F7A3A));
    canvas.Fill(Shape::RoundedRect(centre - half, centre + half, radius),
                Paint::VerticalGradient(Color::FromHex(0x43C46A), Color::FromHex(0x2A9A4C), centre.y - half.y,
                                        centre.y + half.y));
    const glm::vec2 inset(width * 0.07f);
    canvas.Fill(Shape::RoundedRect(centre - half + inset, centre + half - inset, radius * 0.6f)
                    .Outline(width * 0.03f),
                Color::FromHex(0xB4EFC4));
    canvas.Fill(Shape::Circle(centre, half.y * 0.45f), Color::FromHex(0xB4EFC4));
    canvas.Fill(Shape::Circle(centre, half.y * 0.28f), Color::FromHex(0x2A9A4C));
}

void Token(Canvas& canvas, glm::vec2 centre, float radius) {
    canvas.Fill(RegularPolygon(centre, radius * 0.95f, 6, -90.0f).Expanded(radius * 0.05f),
                Color::FromHex(0x5A1FA8));
    canvas.Fill(RegularPolygon(centre, radius * 0.86f, 6, -90.0f),
                Paint::VerticalGradient(Color::FromHex(0xB07CF2), Color::FromHex(0x7B3FD0), centre.y - radius,
                                        centre.y + radius));
    canvas.Fill(RegularPolygon(centre, radius * 0.62f, 6, -90.0f).Outline(radius * 0.07f),
                Color::FromHex(0xEBDDFF));
    canvas.Fill(RegularPolygon(centre, radius * 0.3f, 4, -90.0f), Color::FromHex(0xEBDDFF));
}

void GoldStar(Canvas& canvas, glm::vec2 centre, float radius) {
    const float rounding = radius * 0.06f;
    canvas.Fill(Shape::Star(centre, radius - rounding, (radius - rounding) * 0.48f, 5).Expanded(rounding),
                Color::FromHex(0xD98C00));
    canvas.Fill(Shape::Star(centre, radius * 0.8f, radius * 0.8f * 0.48f, 5),
                Paint::VerticalGradient(Color::FromHex(0xFFE680), Color::FromHex(0xFFB800), centre.y - radius,
                                        centre.y + radius));
}

void PlayButton(Canvas& canvas, glm::vec2 min, glm::vec2 max) {
    const float height = max.y - min.y;
    const float radius = height * 0.3f;
    const glm::vec2 lip(0.0f, height * 0.08f);
    canvas.Fill(Shape::RoundedRect(min + lip, max, radius), Color::FromHex(0x1E7B34));
    canvas.Fill(Shape::RoundedRect(min, max - lip, radius),
                Paint::VerticalGradient(Color::FromHex(0x5EDB74), Color::FromHex(0x33B34F), min.y, max.y));
    canvas.Fill(PlayTriangle((min + max - lip) * 0.5f, height * 0.3f), kWhite);
}

void NoMark(Canvas& canvas, glm::vec2 centre, float radius) {
    const float thickness = radius * 0.16f;
    canvas.Fill(Shape::Ring(centre, radius - thickness * 0.5f, thickness)
                    .Union(Slash(centre, radius - thickness * 0.5f, thickness)),
                kNoRed);
}

}  // namespace PictureGenerator::Motifs
