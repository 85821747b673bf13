// Draws a layout into an RGBA8 bitmap the size of the layout's box (rounded up): every glyph run rendered
// by SDL2_ttf (TTF_RenderUTF8_Blended, the run's own font) at its measured position, in its colour,
// composited source-over; sprite boxes stay transparent for the UI to fill. Pixels outside the box are
// clipped.
#pragma once

#include "engine/text/font_cache.h"
#include "engine/text/text_bitmap.h"
#include "engine/text/text_layout.h"

namespace Engine {

class TextRasteriser {
public:
    // Larger boxes are clipped to this many pixels a side rather than allocating without bound.
    static constexpr int MaxSide = 8192;

    explicit TextRasteriser(FontCache& fonts) : fonts_(fonts) {}

    TextBitmap Rasterise(const TextLayout& layout);

private:
    FontCache& fonts_;
};

}  // namespace Engine
