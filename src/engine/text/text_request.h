// Everything that decides a text layout. Two equal requests always give the same layout, which is what lets
// the measurement cache key on the whole request. Sizes are pixels; the font family is the service's.
#pragma once

#include <cstddef>
#include <string>

#include "engine/math/color.h"
#include "engine/text/text_alignment.h"

namespace Engine {

struct TextRequest {
    std::string text;   // UTF-8; ill-formed bytes are shown as U+FFFD
    int fontSize = 16;  // pixels per em, clamped to [1, TextRequest::MaxFontSize]
    bool bold = false;
    bool richText = false;     // <b>, <color=...>, <size=N>, <sprite name=...>, <br>
    float wrapWidth = 0.0f;    // 0 or negative: lines break only at "\n" and <br>
    float lineSpacing = 1.0f;  // factor on each line's height; negative counts as 0
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    Color color = Color::White;

    static constexpr int MaxFontSize = 1024;

    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

struct TextRequestHash {
    size_t operator()(const TextRequest& request) const;
};

}  // namespace Engine
