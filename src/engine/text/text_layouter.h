// Turns a request into a layout: parse (rich text or plain), split the text into pieces per font (a code
// point the primary font lacks goes to the fallback font when that has it; with neither, the primary's
// missing-glyph box is shown), break paragraphs into lines, then position runs and sprites on each line's
// baseline. Line metrics come from the primary font at the sizes used on the line, so a fallback symbol
// never changes the line height. Deterministic: it depends only on the request and the font files.
#pragma once

#include "engine/text/font_cache.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_request.h"

namespace Engine {

class TextLayouter {
public:
    explicit TextLayouter(FontCache& fonts) : fonts_(fonts) {}

    TextLayout Layout(const TextRequest& request);

private:
    FontCache& fonts_;
};

}  // namespace Engine
