/*
 * Measures short labels and checks the lines, glyph runs and sprite boxes that come back: font
 * choice, wrapping, spacing, markup and alignment. Expected sizes are mostly taken from a second
 * measurement or from other parts of the same layout, so few checks depend on actual glyph widths.
 * Plain requests come from Label and marked-up ones from Rich; the tests then adjust single fields
 * before calling Measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/text_test.h"

namespace Engine {
namespace {

using TextLayoutTest = TextTest;

TEST_F(TextLayoutTest, SymbolsThePrimaryFontLacksComeFromTheFallback) {
    for (const char* symbol : {"\u2705", "\u274C"}) {
        const TextLayoutPtr layout = TextService::Measure(Label(std::string("ok ") + symbol + " go", 24));
        // A run has one font, so "ok ", the symbol and " go" must split into three. The assertion
        // stops the test before the indexing below could go out of range.
        ASSERT_EQ(layout->runs.size(), 3u) << symbol;
        EXPECT_EQ(layout->runs[0].font.slot, FontSlot::Primary);
        EXPECT_EQ(layout->runs[1].font.slot, FontSlot::Fallback);
        EXPECT_EQ(layout->runs[1].text, symbol);
        EXPECT_GT(layout->runs[1].width, 0);
        EXPECT_EQ(layout->runs[2].font.slot, FontSlot::Primary);
        EXPECT_EQ(layout->runs[1].x, layout->runs[0].x + layout->runs[0].width) << "runs sit side by side";
        EXPECT_EQ(layout->runs[1].baseline, layout->runs[0].baseline);
    }
    EXPECT_EQ(TextService::FamilyName(FontSlot::Primary), "DejaVu Sans");
    EXPECT_EQ(TextService::FamilyName(FontSlot::Fallback), "Symbola");
}

TEST_F(TextLayoutTest, FallbackGlyphsDoNotChangeTheLineHeight) {
    const TextLayoutPtr plain = TextService::Measure(Label("ok", 24));
    const TextLayoutPtr symbol = TextService::Measure(Label("ok \u2705", 24));
    // Line height follows the primary font even when a fallback glyph shares the line, so adding a
    // symbol to a label doesn't shift the lines below it.
    EXPECT_EQ(symbol->preferredHeight, plain->preferredHeight);
}

TEST_F(TextLayoutTest, ACodePointNoFontHasShowsThePrimaryMissingGlyphBox) {
    const TextLayoutPtr layout = TextService::Measure(Label("\u4E00"));
    ASSERT_EQ(layout->runs.size(), 1u);
    // When neither font has the glyph, the run stays with the primary font and keeps a positive
    // width, so the character is visible instead of vanishing.
    EXPECT_EQ(layout->runs[0].font.slot, FontSlot::Primary);
    EXPECT_GT(layout->runs[0].width, 0);
}

TEST_F(TextLayoutTest, IllFormedUtf8IsShownAsReplacementCharacters) {
    // The literal is split because a hex escape takes as many hex digits as follow, and 'b' is
    // one; "\xFFb" would be a single escape. The byte 0xFF can't occur in UTF-8, so exactly one
    // U+FFFD is expected in its place.
    const TextLayoutPtr layout =
        TextService::Measure(Label("a\xFF"
                                   "b"));
    EXPECT_EQ(LineText(*layout, 0), "a\uFFFDb");
}

TEST_F(TextLayoutTest, BoldIsWiderThanRegular) {
    TextRequest bold = Label("Hello", 32);
    bold.bold = true;
    const TextLayoutPtr regularLayout = TextService::Measure(Label("Hello", 32));
    const TextLayoutPtr boldLayout = TextService::Measure(bold);
    EXPECT_GT(boldLayout->preferredWidth, regularLayout->preferredWidth);
    // The width check alone could pass for another reason, so the run's font key must also say
    // bold; it is the key a font lookup uses.
    EXPECT_TRUE(boldLayout->runs[0].font.bold);
}

TEST_F(TextLayoutTest, WrappingBreaksAtSpacesAndEveryLineFits) {
    const std::string sentence = "The quick brown fox jumps over the lazy dog and keeps running far away";
    TextRequest request = Label(sentence);
    request.wrapWidth = 120;
    const TextLayoutPtr layout = TextService::Measure(request);

    ASSERT_GE(layout->lines.size(), 4u);
    // Joining the lines with the one space dropped at each break must give back the sentence,
    // which proves that no word is lost, repeated or reordered.
    std::string rejoined;
    for (size_t i = 0; i < layout->lines.size(); ++i) {
        EXPECT_LE(layout->lines[i].width, 120) << i;
        // Also rules out empty lines, on which front() and back() below would be undefined.
        EXPECT_GT(layout->lines[i].width, 0) << i;
        const std::string text = LineText(*layout, static_cast<int>(i));
        EXPECT_NE(text.front(), ' ') << "the space at a break is dropped: " << text;
        EXPECT_NE(text.back(), ' ') << text;
        rejoined += (i == 0 ? "" : " ") + text;
    }
    EXPECT_EQ(rejoined, sentence);

    // Greedy: the next line's first word would not have fitted on the line before.
    for (size_t i = 0; i + 1 < layout->lines.size(); ++i) {
        const std::string next = LineText(*layout, static_cast<int>(i + 1));
        const std::string longer =
            LineText(*layout, static_cast<int>(i)) + " " + next.substr(0, next.find(' '));
        // Label sets no wrap width, so this is the full width of the line plus the next word;
        // anything up to 120 would mean the break came too early.
        EXPECT_GT(TextService::Measure(Label(longer))->preferredWidth, 120) << longer;
    }
    float widest = 0;
    for (const TextLine& line : layout->lines)
        widest = std::max(widest, line.width);
    EXPECT_EQ(layout->preferredWidth, widest);
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineBreaksInsideTheWord) {
    const std::string word = "Supercalifragilisticexpialidocious";
    TextRequest request = Label("go " + word);
    request.wrapWidth = 60;
    const TextLayoutPtr layout = TextService::Measure(request);

    ASSERT_GE(layout->lines.size(), 4u);
    // The long word starts on a line of its own and isn't used to fill the space left after "go";
    // only then is it cut into pieces.
    EXPECT_EQ(LineText(*layout, 0), "go");
    std::string rejoined;
    for (size_t i = 0; i < layout->lines.size(); ++i) {
        EXPECT_LE(layout->lines[i].width, 60) << i;
        if (i > 0) rejoined += LineText(*layout, static_cast<int>(i));
    }
    EXPECT_EQ(rejoined, word);
}

TEST_F(TextLayoutTest, AGlyphWiderThanTheWrapWidthStillGetsALine) {
    TextRequest request = Label("WW", 32);
    request.wrapWidth = 5;
    const TextLayoutPtr layout = TextService::Measure(request);
    // Each line takes at least one glyph even if that exceeds the limit; otherwise a width of 5
    // could never place a 'W' of size 32. Line widths may thus exceed wrapWidth in this one case.
    ASSERT_EQ(layout->lines.size(), 2u);
    EXPECT_EQ(LineText(*layout, 0), "W");
    EXPECT_EQ(LineText(*layout, 1), "W");
}

TEST_F(TextLayoutTest, PreferredWidthIsTheWidestLineWithoutWrapping) {
    const TextLayoutPtr layout = TextService::Measure(Label("short\nmuch longer line\nmid line"));
    ASSERT_EQ(layout->lines.size(), 3u);
    EXPECT_EQ(layout->preferredWidth, layout->lines[1].width);
    // The same text measured alone has the same width, so neighbouring lines don't influence it.
    EXPECT_EQ(layout->preferredWidth, TextService::Measure(Label("much longer line"))->preferredWidth);
    TextRequest wide = Label("short\nmuch longer line\nmid line");
    wide.wrapWidth = 10000;
    EXPECT_EQ(TextService::Measure(wide)->lines.size(), 3u) << "a wide wrap width changes nothing";
}

TEST_F(TextLayoutTest, PreferredHeightIsLinesTimesLineHeightTimesSpacing) {
    // The height of one line at spacing 1 is the unit for all cases below, which use the same size
    // 20.
    const float lineHeight = TextService::Measure(Label("a", 20))->preferredHeight;
    ASSERT_GT(lineHeight, 0);
    struct Case {
        const char* text;
        float spacing;
        int lines;
    };
    // A trailing newline opens another line and a blank line counts in full: "a\n" has 2 lines,
    // "a\n\nc" has 3. Spacing scales each line, the last included, so "a\nb" at 1.5 is 2 * 1.5 = 3
    // line heights tall.
    const Case cases[] = {{"a", 1.0f, 1},   {"a\nb", 1.0f, 2}, {"a\nb\nc", 1.0f, 3}, {"a\n\nc", 1.0f, 3},
                          {"a\n", 1.0f, 2}, {"a\nb", 1.5f, 2}, {"a\nb\nc", 0.5f, 3}};
    for (const Case& c : cases) {
        TextRequest request = Label(c.text, 20);
        request.lineSpacing = c.spacing;
        const TextLayoutPtr layout = TextService::Measure(request);
        EXPECT_EQ(static_cast<int>(layout->lines.size()), c.lines) << c.text;
        EXPECT_FLOAT_EQ(layout->preferredHeight, static_cast<float>(c.lines) * lineHeight * c.spacing)
            << c.text;
        // Lines advance by the spaced height, so at 1.5 the second line starts 1.5 line heights
        // down, and at 0.5 the lines overlap.
        if (c.lines > 1) EXPECT_FLOAT_EQ(layout->lines[1].y, lineHeight * c.spacing) << c.text;
    }
    // Empty text is the exception: it has no height at all, not that of one blank line.
    EXPECT_EQ(TextService::Measure(Label(""))->preferredHeight, 0);
}

TEST_F(TextLayoutTest, ColourAndSizeTagsChangeTheRuns) {
    const TextLayoutPtr layout =
        TextService::Measure(Rich("plain <color=#FF000080>red</color> <size=32>big</size> <b>bold</b>"));
    // The single spaces between the tagged words are runs 2 and 4, because they return to the base
    // style; that is why only 0, 1, 3 and 5 are checked by text.
    ASSERT_EQ(layout->runs.size(), 6u);
    EXPECT_EQ(layout->runs[0].text, "plain ");
    EXPECT_EQ(layout->runs[0].color, Color::White);
    EXPECT_EQ(layout->runs[1].text, "red");
    EXPECT_EQ(layout->runs[1].color.ToHex(), "#FF000080");
    EXPECT_EQ(layout->runs[3].text, "big");
    EXPECT_EQ(layout->runs[3].font.pixelSize, 32);
    EXPECT_GT(layout->runs[3].height, layout->runs[0].height);
    EXPECT_EQ(layout->runs[5].text, "bold");
    EXPECT_TRUE(layout->runs[5].font.bold);
    // Runs of different size share one baseline, so small text sits level with the large word
    // instead of being aligned by its top.
    for (const GlyphRun& run : layout->runs)
        EXPECT_EQ(run.baseline, layout->runs[0].baseline) << run.text;

    EXPECT_EQ(layout->lines[0].height, TextService::Measure(Label("big", 32))->lines[0].height)
        << "the line is as tall as its largest text";
}

TEST_F(TextLayoutTest, ABrokenTagStaysVisible) {
    const TextLayoutPtr layout = TextService::Measure(Rich("<color=#zzz>x"));
    EXPECT_EQ(LineText(*layout, 0), "<color=#zzz>x");
    // Equal width to the plain label shows that the rejected tag is measured as ordinary
    // characters and not merely kept in the text.
    EXPECT_EQ(layout->preferredWidth, TextService::Measure(Label("<color=#zzz>x"))->preferredWidth);
}

TEST_F(TextLayoutTest, ASpriteTagYieldsALineHighSquareInTheFlow) {
    const TextLayoutPtr layout = TextService::Measure(Rich("Pay <sprite name=coin> 100", 24));
    ASSERT_EQ(layout->sprites.size(), 1u);
    const SpriteBox& coin = layout->sprites[0];
    EXPECT_EQ(coin.name, "coin");
    // The sprite takes its size from the line, not from any image, so measuring needs no sprite
    // data.
    EXPECT_EQ(coin.size, layout->lines[0].height);
    EXPECT_EQ(coin.y, layout->lines[0].y);
    ASSERT_EQ(layout->runs.size(), 2u);
    EXPECT_EQ(coin.x, layout->runs[0].x + layout->runs[0].width);
    // The flow has no gaps: text, square and text touch, and their widths add up to the preferred
    // width checked at the end.
    EXPECT_EQ(layout->runs[1].x, coin.x + coin.size);
    EXPECT_EQ(layout->runs[1].text, " 100");
    EXPECT_EQ(layout->preferredWidth, layout->runs[0].width + coin.size + layout->runs[1].width);
}

TEST_F(TextLayoutTest, RichTextOffMeasuresTagsAsText) {
    const TextLayoutPtr layout = TextService::Measure(Label("<b>x</b>"));
    EXPECT_EQ(LineText(*layout, 0), "<b>x</b>");
    EXPECT_FALSE(layout->runs[0].font.bold);
}

TEST_F(TextLayoutTest, LinesAreAlignedWithinTheWidestLine) {
    struct Case {
        HorizontalAlignment alignment;
        float expectedX;  // of the short line, as a share of the free space
    };
    for (const Case& c : {Case{HorizontalAlignment::Left, 0.0f}, Case{HorizontalAlignment::Centre, 0.5f},
                          Case{HorizontalAlignment::Right, 1.0f}}) {
        TextRequest request = Label("a\nmuch longer");
        request.horizontal = c.alignment;
        const TextLayoutPtr layout = TextService::Measure(request);
        // Free space is measured against the widest line, since no wrap width or rectangle is
        // given. The offset is floored to whole pixels: 41 free pixels centred give 20.5, hence
        // 20.
        const float free = layout->lines[1].width - layout->lines[0].width;
        EXPECT_EQ(layout->lines[0].x, std::floor(free * c.expectedX));
        // Runs carry absolute positions, so the first run must have moved together with its line.
        EXPECT_EQ(layout->runs[0].x, layout->lines[0].x);
        EXPECT_EQ(layout->lines[1].x, 0);
    }
}

}  // namespace
}  // namespace Engine
