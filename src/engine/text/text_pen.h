// Where the pen stands in a laid-out text, for carets: after a number of drawn code points, or on the one
// line of an empty text. Positions are in the layout's space (pixels, origin top-left, y down), so a layout
// placed in a rect gives positions in that rect. Within a run, the pen after k code points is where
// SDL2_ttf's measure of those k code points ends, the same measure the layout advanced the pen by over the
// whole run, so the position is exact for proportional fonts and kerning inside the run.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/text/text_layout.h"
#include "engine/text/text_request.h"

namespace Engine {

struct TextPenPosition {
    float x = 0.0f;
    float top = 0.0f;     // of the pen's line
    float height = 0.0f;  // of the pen's line
};

class TextPen {
public:
    // After the first `codePoints` code points of the runs, in order (sprites hold none); past the last
    // one, at the end of the last line. Nothing for a layout without lines (an empty text).
    static std::optional<TextPenPosition> After(const TextLayout& layout, size_t codePoints);
    // Where the pen of an empty text stands: on a line of the request's primary font, aligned in the rect
    // as the request says, exactly as a text's first line would be.
    static TextPenPosition OnEmptyLine(const TextRequest& style, float rectWidth, float rectHeight);
};

}  // namespace Engine
