// Figures that more than one picture shows (a coin on its icon and on an advertisement, the play
// triangle on the play icon, the ad badge and the buttons of the advertisements), drawn at any size.
#pragma once

#include <glm/vec2.hpp>

#include "canvas.h"
#include "shape.h"

namespace PictureGenerator::Motifs {

// A regular polygon of `sides` corners, the first pointing along `rotationDegrees` (-90 is straight up).
Shape RegularPolygon(glm::vec2 centre, float radius, int sides, float rotationDegrees = -90.0f);
// A play triangle pointing right, with rounded corners, fitting a circle of the given radius.
Shape PlayTriangle(glm::vec2 centre, float radius);
// A thick diagonal bar from the top left to the bottom right of a circle, for "off" and "no" marks.
Shape Slash(glm::vec2 centre, float radius, float thickness);

void Coin(Canvas& canvas, glm::vec2 centre, float radius);
// A green banknote of the given width (its height is 0.6 of it), with a second note peeking out behind.
void CashNote(Canvas& canvas, glm::vec2 centre, float width);
void Token(Canvas& canvas, glm::vec2 centre, float radius);
void GoldStar(Canvas& canvas, glm::vec2 centre, float radius);
// A rounded green call-to-action button with a white play triangle.
void PlayButton(Canvas& canvas, glm::vec2 min, glm::vec2 max);
// A red "forbidden" ring with a slash across it.
void NoMark(Canvas& canvas, glm::vec2 centre, float radius);

}  // namespace PictureGenerator::Motifs
