/*
 * Turns a count of code points into a caret position by walking the layout's runs in order and
 * spending the count on them. The run where the count is used up gives the x: its left edge, its
 * right edge or, in between, a fresh measure of the prefix in that run's own font. An empty text
 * has no run to walk, so a one-line layout is built from font metrics and sent through the same
 * placement as real text.
 */
#include "engine/text/text_pen.h"

#include <algorithm>
#include <string>

#include "engine/text/text_placement.h"
#include "engine/text/text_service.h"

namespace Engine {
namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t CodePointCount(const std::string& utf8) {
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuation(c); }));
}

// Bytes taken by the first `count` code points.
size_t PrefixBytes(const std::string& utf8, size_t count) {
    // For "aé" (bytes 61 C3 A9) and count 2, "a" moves byte to 1, then the lead byte and its
    // continuation move it to 3, so a cut never splits a character.
    size_t byte = 0;
    for (size_t i = 0; i < count && byte < utf8.size(); ++i) {
        ++byte;
        while (byte < utf8.size() && IsContinuation(utf8[byte]))
            ++byte;
    }
    return byte;
}

float MeasuredWidth(const FontKey& font, const std::string& utf8) {
    TTF_Font* ttf = TextService::Font(font);
    int width = 0;
    int height = 0;
    // Without a font or a measure the width is 0, which leaves the caret at the run's left edge.
    if (ttf == nullptr || TTF_SizeUTF8(ttf, utf8.c_str(), &width, &height) != 0) return 0.0f;
    return static_cast<float>(width);
}

TextPenPosition OnLine(const TextLine& line, float x) {
    return {x, line.y, line.height};
}

}  // namespace

std::optional<TextPenPosition> TextPen::After(const TextLayout& layout, size_t codePoints) {
    if (layout.lines.empty()) return std::nullopt;
    size_t left = codePoints;
    for (const GlyphRun& run : layout.runs) {
        const TextLine& line = layout.lines[static_cast<size_t>(run.line)];
        const size_t count = CodePointCount(run.text);
        // Strictly greater, so a count that ends on a run boundary stays in the earlier run: with
        // runs of 3 and 4 code points, 3 gives the end of the first, and 5 leaves 2 for the
        // second.
        if (left > count) {
            left -= count;
            continue;
        }
        if (left == 0) return OnLine(line, run.x);
        if (left == count) return OnLine(line, run.x + run.width);
        return OnLine(line, run.x + MeasuredWidth(run.font, run.text.substr(0, PrefixBytes(run.text, left))));
    }
    // A count of 0 gets here only when the layout has lines but no runs, since any first run would
    // have answered it.
    if (codePoints == 0) return OnLine(layout.lines.front(), layout.lines.front().x);
    const TextLine& last = layout.lines.back();
    return OnLine(last, last.x + last.width);
}

TextPenPosition TextPen::OnEmptyLine(const TextRequest& style, float rectWidth, float rectHeight) {
    const FontKey key{FontSlot::Primary, style.bold, std::clamp(style.fontSize, 1, TextRequest::MaxFontSize)};
    TTF_Font* ttf = TextService::Font(key);
    if (ttf == nullptr) return {};
    TextLayout layout;
    layout.horizontal = style.horizontal;
    layout.vertical = style.vertical;
    TextLine line;
    line.ascent = static_cast<float>(TTF_FontAscent(ttf));
    line.height = static_cast<float>(TTF_FontHeight(ttf));
    line.descent = line.height - line.ascent;
    layout.lines.push_back(line);
    layout.preferredHeight = line.height * std::max(style.lineSpacing, 0.0f);
    const TextLayout placed = TextPlacement::Place(std::move(layout), rectWidth, rectHeight);
    return OnLine(placed.lines.front(), placed.lines.front().x);
}

}  // namespace Engine
