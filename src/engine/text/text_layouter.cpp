// Three passes over the request:
//  1. RichTextParser gives styled spans; they are cut into paragraphs at line breaks, and each paragraph's
//     text into pieces: a maximal stretch of spaces, or of non-space code points in one font and colour.
//     Sprites are pieces of their own. Words are the stretches of non-space pieces between spaces.
//  2. Greedy line breaking per paragraph: a word goes on the current line with the spaces before it if the
//     line still fits the wrap width; otherwise the line ends there (the spaces at the break are dropped)
//     and the word starts the next line. A word wider than a whole line is cut between code points, at
//     least one per line, so a glyph wider than the wrap width still makes progress.
//  3. Each finished line is given its top, baseline and height, its runs their boxes; finally every line is
//     aligned within the widest line's width.
#include "engine/text/text_layouter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/utf8_decoder.h"
#include "engine/text/line_builder.h"
#include "engine/text/rich_text_parser.h"
#include "engine/text/text_placement.h"
#include "engine/text/utf8_encoder.h"

namespace Engine {
namespace {

enum class PieceKind : uint8_t { Glyphs, Space, Sprite };

struct Piece {
    PieceKind kind = PieceKind::Glyphs;
    FontKey font;
    Color color;
    std::string text;  // UTF-8, or the sprite's name
};

struct Paragraph {
    std::vector<Piece> pieces;
    TextStyle style;  // in force where the paragraph starts: an empty line takes its height from it
};

bool Provides(TTF_Font* font, char32_t codePoint) {
    return font && TTF_GlyphIsProvided32(font, codePoint) != 0;
}

class LayoutBuilder {
public:
    LayoutBuilder(FontCache& fonts, const TextRequest& request)
        : fonts_(fonts),
          request_(request),
          wrapping_(request.wrapWidth > 0.0f),
          spacing_(std::max(request.lineSpacing, 0.0f)),
          line_(fonts) {}

    TextLayout Build() {
        layout_.horizontal = request_.horizontal;
        layout_.vertical = request_.vertical;
        const TextStyle base{request_.bold, std::clamp(request_.fontSize, 1, TextRequest::MaxFontSize),
                             request_.color};
        const std::vector<RichSpan> spans = RichTextParser::Parse(request_.text, base, request_.richText);
        if (spans.empty()) return std::move(layout_);

        for (const Paragraph& paragraph : Split(spans, base))
            BreakParagraph(paragraph);

        for (const TextLine& line : layout_.lines)
            layout_.preferredWidth = std::max(layout_.preferredWidth, line.width);
        layout_.preferredHeight = cursorY_;
        const float width = layout_.preferredWidth;
        const float height = layout_.preferredHeight;
        return TextPlacement::Place(std::move(layout_), width, height);
    }

private:
    std::vector<Paragraph> Split(const std::vector<RichSpan>& spans, const TextStyle& base) {
        std::vector<Paragraph> paragraphs(1);
        paragraphs.back().style = base;
        for (const RichSpan& span : spans) {
            switch (span.kind) {
                case RichSpanKind::LineBreak:
                    paragraphs.push_back({{}, span.style});
                    break;
                case RichSpanKind::Sprite:
                    paragraphs.back().pieces.push_back(
                        {PieceKind::Sprite, PrimaryKey(span.style), span.style.color, span.text});
                    break;
                case RichSpanKind::Text:
                    AddText(paragraphs.back().pieces, span);
                    break;
            }
        }
        return paragraphs;
    }

    void AddText(std::vector<Piece>& pieces, const RichSpan& span) {
        const FontKey primaryKey = PrimaryKey(span.style);
        const FontKey fallbackKey{FontSlot::Fallback, span.style.bold, span.style.size};
        TTF_Font* primary = fonts_.Get(primaryKey);
        TTF_Font* fallback = fonts_.Get(fallbackKey);
        Utf8Decoder decoder(span.text);
        char32_t codePoint = 0;
        while (decoder.Next(codePoint)) {
            if (codePoint == '\t') codePoint = ' ';
            // Other control characters have no glyph worth showing, and a NUL would end the C string.
            if (codePoint < 0x20) continue;
            const PieceKind kind = codePoint == ' ' ? PieceKind::Space : PieceKind::Glyphs;
            FontKey font = primaryKey;
            if (kind == PieceKind::Glyphs && !Provides(primary, codePoint) && Provides(fallback, codePoint))
                font = fallbackKey;
            const bool extendsLast = !pieces.empty() && pieces.back().kind == kind &&
                                     pieces.back().font == font && pieces.back().color == span.style.color;
            if (!extendsLast) pieces.push_back({kind, font, span.style.color, {}});
            Utf8Encoder::Append(pieces.back().text, codePoint);
        }
    }

    void BreakParagraph(const Paragraph& paragraph) {
        const std::vector<Piece>& pieces = paragraph.pieces;
        size_t i = 0;
        while (i < pieces.size()) {
            const size_t spaceBegin = i;
            while (i < pieces.size() && pieces[i].kind == PieceKind::Space)
                ++i;
            const size_t wordBegin = i;
            while (i < pieces.size() && pieces[i].kind != PieceKind::Space)
                ++i;

            const LineBuilder::Mark before = line_.Save();
            AppendPieces(pieces, spaceBegin, i);
            if (Fits()) continue;
            line_.Restore(before);
            if (wordBegin == i) continue;  // only trailing spaces overflowed; they are dropped
            if (!line_.Empty()) EmitLine(paragraph.style);

            const LineBuilder::Mark empty = line_.Save();
            AppendPieces(pieces, wordBegin, i);
            if (Fits()) continue;
            line_.Restore(empty);
            BreakInsideWord(pieces, wordBegin, i, paragraph.style);
        }
        EmitLine(paragraph.style);
    }

    void BreakInsideWord(const std::vector<Piece>& pieces, size_t begin, size_t end, const TextStyle& style) {
        for (size_t i = begin; i < end; ++i) {
            const Piece& piece = pieces[i];
            if (piece.kind == PieceKind::Sprite) {
                AppendAtom(piece, piece.text, style);
                continue;
            }
            Utf8Decoder decoder(piece.text);
            char32_t codePoint = 0;
            std::string one;
            while (decoder.Next(codePoint)) {
                one.clear();
                Utf8Encoder::Append(one, codePoint);
                AppendAtom(piece, one, style);
            }
        }
    }

    // An atom always goes on an empty line, even when it alone is too wide.
    void AppendAtom(const Piece& piece, std::string_view text, const TextStyle& style) {
        const LineBuilder::Mark before = line_.Save();
        const bool wasEmpty = line_.Empty();
        Append(piece, text);
        if (Fits() || wasEmpty) return;
        line_.Restore(before);
        EmitLine(style);
        Append(piece, text);
    }

    void AppendPieces(const std::vector<Piece>& pieces, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            Append(pieces[i], pieces[i].text);
    }

    void Append(const Piece& piece, std::string_view text) {
        if (piece.kind == PieceKind::Sprite) {
            line_.AppendSprite(piece.font, std::string(text));
            return;
        }
        line_.AppendText(piece.font, piece.color, text);
    }

    bool Fits() { return !wrapping_ || line_.Width() <= request_.wrapWidth; }

    void EmitLine(const TextStyle& emptyStyle) {
        std::vector<LineRun> runs = line_.Take();
        const int lineIndex = static_cast<int>(layout_.lines.size());
        TextLine line;
        line.y = cursorY_;
        if (runs.empty()) Account(line, PrimaryKey(emptyStyle));
        for (const LineRun& run : runs)
            Account(line, {FontSlot::Primary, run.font.bold, run.font.pixelSize});
        line.height = line.ascent + line.descent;

        const float baseline = line.y + line.ascent;
        float x = 0.0f;
        for (LineRun& run : runs) {
            const float top = baseline - Ascent(run.font);
            if (run.sprite) {
                layout_.sprites.push_back({std::move(run.text), x, top, run.width, lineIndex});
            } else {
                layout_.runs.push_back({run.font, std::move(run.text), run.color, x, top, run.width,
                                        run.height, baseline, lineIndex});
            }
            x += run.width;
        }
        line.width = x;
        layout_.lines.push_back(line);
        cursorY_ += line.height * spacing_;
    }

    void Account(TextLine& line, const FontKey& primary) {
        TTF_Font* font = fonts_.Get(primary);
        if (!font) return;
        const auto ascent = static_cast<float>(TTF_FontAscent(font));
        line.ascent = std::max(line.ascent, ascent);
        line.descent = std::max(line.descent, static_cast<float>(TTF_FontHeight(font)) - ascent);
    }

    float Ascent(const FontKey& key) {
        TTF_Font* font = fonts_.Get(key);
        return font ? static_cast<float>(TTF_FontAscent(font)) : 0.0f;
    }

    static FontKey PrimaryKey(const TextStyle& style) { return {FontSlot::Primary, style.bold, style.size}; }

    FontCache& fonts_;
    const TextRequest& request_;
    const bool wrapping_;
    const float spacing_;
    LineBuilder line_;
    TextLayout layout_;
    float cursorY_ = 0.0f;
};

}  // namespace

TextLayout TextLayouter::Layout(const TextRequest& request) {
    return LayoutBuilder(fonts_, request).Build();
}

}  // namespace Engine
