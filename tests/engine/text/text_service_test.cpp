/*
 * Checks the static text service as a whole: caching, repeatable metrics, start-up failure,
 * restart and font lookup. MeasureCount rises only when a layout is really computed, so comparing
 * it before and after a call tells a cache hit from fresh work. The service is shared state, so
 * tests that change its capacity or fonts bring it back to a usable state before they end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/text_test.h"

namespace Engine {
namespace {

using TextServiceTest = TextTest;

TEST_F(TextServiceTest, ARepeatedRequestComesFromTheCache) {
    const TextRequest request = Label("Cached label 1");
    const TextLayoutPtr first = TextService::Measure(request);
    const uint64_t count = TextService::MeasureCount();

    const TextLayoutPtr again = TextService::Measure(Label("Cached label 1"));
    // Compares pointers, not contents: a hit hands out the shared layout, which callers must
    // therefore treat as common to all of them.
    EXPECT_EQ(again, first) << "the very same layout";
    EXPECT_EQ(TextService::MeasureCount(), count);

    TextService::Measure(Label("Cached label 2"));
    EXPECT_EQ(TextService::MeasureCount(), count + 1);
}

TEST_F(TextServiceTest, MetricsAreDeterministic) {
    // Mixes bold, a fallback symbol, a sprite and wrapping, so that each of these paths is covered
    // by the comparison.
    TextRequest request = Rich("Deterministic <b>text</b> \u2705 <sprite name=s> that wraps around", 18);
    request.wrapWidth = 90;
    const TextLayoutPtr first = TextService::Measure(request);
    // Without this the second call would return the first layout and the comparison would prove
    // nothing. The first layout stays valid because the pointer shares ownership.
    TextService::ClearCache();
    const uint64_t count = TextService::MeasureCount();
    const TextLayoutPtr second = TextService::Measure(request);
    ASSERT_EQ(TextService::MeasureCount(), count + 1) << "measured afresh";

    ASSERT_EQ(first->runs.size(), second->runs.size());
    for (size_t i = 0; i < first->runs.size(); ++i) {
        const GlyphRun& a = first->runs[i];
        const GlyphRun& b = second->runs[i];
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.font, b.font);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
    }
    ASSERT_EQ(first->lines.size(), second->lines.size());
    for (size_t i = 0; i < first->lines.size(); ++i)
        EXPECT_EQ(first->lines[i].width, second->lines[i].width);
    EXPECT_EQ(first->preferredWidth, second->preferredWidth);
    EXPECT_EQ(first->preferredHeight, second->preferredHeight);
}

TEST_F(TextServiceTest, ASmallCacheStillMeasuresCorrectly) {
    TextService::SetCacheCapacity(1);
    // Holding on to this layout after eviction also keeps its address in use, so the later pointer
    // inequality can't fail by memory reuse.
    const TextLayoutPtr a = TextService::Measure(Label("first"));
    TextService::Measure(Label("second"));
    const uint64_t count = TextService::MeasureCount();
    const TextLayoutPtr aAgain = TextService::Measure(Label("first"));
    EXPECT_EQ(TextService::MeasureCount(), count + 1) << "evicted, so measured again";
    EXPECT_NE(aAgain, a);
    EXPECT_EQ(aAgain->preferredWidth, a->preferredWidth);
    // Capacity belongs to the service, not to this test, and would otherwise stay at 1 for
    // whatever runs next.
    TextService::SetCacheCapacity(1024);
}

TEST_F(TextServiceTest, AMissingFamilyFailsStartUpNamingIt) {
    struct Case {
        TextFonts fonts;
        const char* named;
    };
    // One missing family per case, first the primary and then the fallback, so the message must
    // name the one that is at fault.
    const Case cases[] = {{{"No Such Family Kestrun", "Symbola"}, "No Such Family Kestrun"},
                          {{"DejaVu Sans", "Missing Symbols Kestrun"}, "Missing Symbols Kestrun"}};
    for (const Case& c : cases) {
        // Emptied for each case, as the count below expects exactly one error.
        log_.Clear();
        const TextResult result = TextService::Init(c.fonts);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.reason.find(c.named), std::string::npos) << result.reason;
        EXPECT_FALSE(TextService::Ready());
        EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.named));
        // After a failed start a font lookup gives null instead of starting the service, unlike
        // Measure below.
        EXPECT_EQ(TextService::Font({}), nullptr);
    }
    // Any later use starts the service with the default fonts again.
    EXPECT_GT(TextService::Measure(Label("back"))->preferredWidth, 0);
    EXPECT_TRUE(TextService::Ready());
}

TEST_F(TextServiceTest, RestartingKeepsMeasurementsIdentical) {
    const TextLayoutPtr before = TextService::Measure(Label("Same after restart", 22));
    TextService::Shutdown();
    EXPECT_FALSE(TextService::Ready());
    ASSERT_TRUE(TextService::Init().ok);
    const TextLayoutPtr after = TextService::Measure(Label("Same after restart", 22));
    // The old layout is still held here, so a different pointer really means a new measurement.
    EXPECT_NE(after, before) << "the cache went with the old fonts";
    EXPECT_EQ(after->preferredWidth, before->preferredWidth);
    EXPECT_EQ(after->preferredHeight, before->preferredHeight);
}

TEST_F(TextServiceTest, RunFontsAreTheOnesTheRendererGets) {
    const TextLayoutPtr layout = TextService::Measure(Label("Run", 28));
    TTF_Font* font = TextService::Font(layout->runs[0].font);
    ASSERT_NE(font, nullptr);
    int width = 0;
    int height = 0;
    // Returns 0 on success. Measuring the run's text directly with the looked-up font must match
    // the stored size exactly, or drawn text would not fill the box laid out for it.
    ASSERT_EQ(TTF_SizeUTF8(font, layout->runs[0].text.c_str(), &width, &height), 0);
    EXPECT_EQ(static_cast<float>(width), layout->runs[0].width);
    EXPECT_EQ(static_cast<float>(height), layout->runs[0].height);
}

}  // namespace
}  // namespace Engine
