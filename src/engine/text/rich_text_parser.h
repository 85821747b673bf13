// Splits a label's text into styled spans: text, inline sprites and line breaks. With rich text off only
// "\n" is special. With it on, <b>, <color=...>, <size=N> nest and close in any order of their own kind;
// <sprite name=NAME> and <br> stand alone. A tag that is unknown, malformed or closes nothing is kept as
// literal text, so an authoring mistake is visible on screen instead of silently eating characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

struct TextStyle {
    bool bold = false;
    int size = 16;
    Color color = Color::White;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

enum class RichSpanKind : uint8_t { Text, Sprite, LineBreak };

struct RichSpan {
    RichSpanKind kind = RichSpanKind::Text;
    std::string text;  // the characters of a Text span, the name of a Sprite, empty for a LineBreak
    TextStyle style;   // the style in force where the span stands
};

class RichTextParser {
public:
    // Adjacent text in the same style comes out as one span.
    static std::vector<RichSpan> Parse(std::string_view text, const TextStyle& base, bool richText);
};

}  // namespace Engine
