// The measured, positioned result of a TextRequest. Coordinates are pixels with the origin at the top-left
// of the layout's box and y growing downwards. Every glyph run is one string in one font and one colour;
// its box is exactly the surface SDL2_ttf renders for that string, so a renderer that draws each run's text
// with its font at (x, y) reproduces the measurement. Sprite boxes are left for the UI to fill.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/font_key.h"
#include "engine/text/text_alignment.h"

namespace Engine {

struct GlyphRun {
    FontKey font;
    std::string text;  // UTF-8, exactly what is drawn
    Color color;
    float x = 0.0f;  // top-left of the rendered surface
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float baseline = 0.0f;  // y of the baseline in layout space
    int line = 0;
};

// A square one line-height tall (of the text size where the tag stands), advancing the pen like a glyph.
struct SpriteBox {
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
    int line = 0;
};

struct TextLine {
    float x = 0.0f;  // left edge after horizontal alignment
    float y = 0.0f;  // top
    float width = 0.0f;
    float height = 0.0f;   // ascent + descent of the primary font at the sizes used on the line
    float ascent = 0.0f;   // top to baseline
    float descent = 0.0f;  // baseline to bottom
};

struct TextLayout {
    std::vector<GlyphRun> runs;
    std::vector<SpriteBox> sprites;
    std::vector<TextLine> lines;
    // The widest line, and the lines' heights times the line spacing, summed.
    float preferredWidth = 0.0f;
    float preferredHeight = 0.0f;
    // The box the positions are relative to: the preferred size until the layout is placed in a rect.
    float width = 0.0f;
    float height = 0.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
};

// Layouts are shared read-only between the cache and its callers.
using TextLayoutPtr = std::shared_ptr<const TextLayout>;

}  // namespace Engine
