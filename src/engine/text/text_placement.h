// Places a measured layout in a rect: each line moves to its horizontal alignment within the rect's width,
// the block of lines to its vertical alignment within the rect's height. Offsets are whole pixels, so glyph
// surfaces stay on the pixel grid and centred text is not blurred. Text wider or taller than the rect
// overflows it on the side(s) alignment says; nothing is cut or re-wrapped here.
#pragma once

#include "engine/text/text_layout.h"

namespace Engine {

class TextPlacement {
public:
    static TextLayout Place(TextLayout layout, float rectWidth, float rectHeight);
};

}  // namespace Engine
