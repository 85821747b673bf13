/*
 * Parses marked-up strings and compares the resulting spans with a compact textual form. Describe
 * flattens a span list into one string, so a single comparison covers text, style, kind, order and
 * how neighbouring text is merged. The tables separate tags that take effect from those that must
 * survive as literal text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/rich_text_parser.h"

namespace Engine {
namespace {

// Both the style handed to the parser and the reference Describe compares against, so a token
// without suffixes means unchanged style.
const TextStyle Base{false, 16, Color::White};

// One token per span: [text|b|s30|#RRGGBB] with only what differs from the base style, {name} for a
// sprite, / for a line break.
std::string Describe(const std::vector<RichSpan>& spans) {
    std::string out;
    for (const RichSpan& span : spans) {
        // Handled first because a break prints no text or style; its style is therefore not
        // checked by these tests.
        if (span.kind == RichSpanKind::LineBreak) {
            out += "/";
            continue;
        }
        std::string token = span.text;
        if (span.style.bold) token += "|b";
        if (span.style.size != Base.size) token += "|s" + std::to_string(span.style.size);
        if (span.style.color != Base.color) token += "|" + span.style.color.ToHex();
        out += span.kind == RichSpanKind::Sprite ? "{" + token + "}" : "[" + token + "]";
    }
    return out;
}

TEST(RichTextParser, TagsStyleTheTextTheyEnclose) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Nested tags of one kind stack: in "<b><b>x</b>y</b>z" the first closing tag leaves bold on,
    // so x and y merge into "[xy|b]". Different kinds are independent and may overlap, as in
    // "<b><color=red>x</b>y</color>", where y loses bold but stays red.
    const Case cases[] = {
        {"plain", "[plain]"},
        {"a<b>b</b>c", "[a][b|b][c]"},
        {"<b><b>x</b>y</b>z", "[xy|b][z]"},
        {"<color=#FF0000>r</color>", "[r|#FF0000]"},
        {"<color=#00FF0080>g</color>", "[g|#00FF0080]"},
        {"<color=red>r</color><color=\"blue\">b", "[r|#FF0000][b|#0000FF]"},
        {"<size=40>big</size>small", "[big|s40][small]"},
        {"<size=20><size=30>x</size>y</size>z", "[x|s30][y|s20][z]"},
        {"<b><color=red>x</b>y</color>", "[x|b|#FF0000][y|#FF0000]"},
        {"unclosed <b>to the end", "[unclosed ][to the end|b]"},
        {"one<br>two\nthree", "[one]/[two]/[three]"},
        {"<size=30><sprite name=coin></size> 100", "{coin|s30}[ 100]"},
        {"<sprite name=\"gem-blue\">", "{gem-blue}"},
        {"a < b <b>c</b>", "[a < b ][c|b]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(RichTextParser::Parse(c.text, Base, true)), c.expected) << c.text;
}

TEST(RichTextParser, BrokenOrUnknownTagsStayVisibleAsText) {
    // Each entry must come back as one unstyled span with its exact input. A rejected tag may
    // therefore neither change the style nor split the text around it. Tag names are
    // case-sensitive, and a closing tag needs an open partner.
    const char* cases[] = {
        "<color=#zzz>x",
        "<color=#12345>x",
        "<color=mauve>x",
        "</color>x",
        "</b>x",
        "<size=0>x",
        "<size=abc>x",
        "<size=99999>x",
        "</size>x",
        "<i>x</i>",
        "<sprite>x",
        "<sprite name=>x",
        "<sprite name=a b>x",
        "<b x",
        "x<",
        "<color=red x",
        "<B>x",
        "<>x",
    };
    for (const char* text : cases)
        EXPECT_EQ(Describe(RichTextParser::Parse(text, Base, true)), "[" + std::string(text) + "]") << text;
}

TEST(RichTextParser, BrokenTagKeepsTheStyleAroundIt) {
    // The rejected colour tag joins the bold text, and the later closing tag still matches the
    // opening one.
    EXPECT_EQ(Describe(RichTextParser::Parse("<b>a<color=#zzz>b</b>", Base, true)), "[a<color=#zzz>b|b]");
}

TEST(RichTextParser, PlainTextIgnoresTagsButBreaksAtNewlines) {
    // With rich text off even <br> is literal, while '\n' still splits the line.
    EXPECT_EQ(Describe(RichTextParser::Parse("<b>x</b>\n<br>", Base, false)), "[<b>x</b>]/[<br>]");
}

TEST(RichTextParser, BaseStyleAppliesEverywhere) {
    const TextStyle bold{true, 24, Color::Black};
    const std::vector<RichSpan> spans = RichTextParser::Parse("a</b>", bold, true);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "a</b>") << "closing the base's boldness is not a tag";
    EXPECT_EQ(spans[0].style, bold);
}

TEST(RichTextParser, EmptyTextAndBareTagsGiveNoSpans) {
    EXPECT_TRUE(RichTextParser::Parse("", Base, true).empty());
    // Tags alone produce no empty spans, so callers can't count on at least one span.
    EXPECT_TRUE(RichTextParser::Parse("<b></b><color=red></color>", Base, true).empty());
}

}  // namespace
}  // namespace Engine
