/*
 * Exercises the layout cache on its own, without fonts or the text service. Requests act as keys
 * by value, and small fabricated layouts stand for results that can be told apart by
 * preferredWidth. The eviction tests depend on call order, because both Find and Insert change
 * which entry is the oldest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/text/text_measure_cache.h"

namespace Engine {
namespace {

TextRequest Request(const std::string& text) {
    TextRequest request;
    request.text = text;
    return request;
}

TextLayoutPtr Layout(float width) {
    auto layout = std::make_shared<TextLayout>();
    layout->preferredWidth = width;
    return layout;
}

TEST(TextMeasureCache, EveryFieldOfTheRequestIsPartOfTheKey) {
    TextMeasureCache cache;
    const TextRequest base = Request("label");
    cache.Insert(base, Layout(1));

    // Each copy changes one field, so a hit would mean that field is ignored and two different
    // labels share a layout. The new values must differ from the defaults, and a new request field
    // needs its own variant.
    TextRequest variants[9] = {base, base, base, base, base, base, base, base, base};
    variants[0].text = "label ";
    variants[1].fontSize = 17;
    variants[2].bold = true;
    variants[3].richText = true;
    variants[4].wrapWidth = 100;
    variants[5].lineSpacing = 1.5f;
    variants[6].horizontal = HorizontalAlignment::Right;
    variants[7].vertical = VerticalAlignment::Bottom;
    variants[8].color = Color::Red;
    for (const TextRequest& variant : variants)
        EXPECT_EQ(cache.Find(variant), nullptr) << variant.text << " " << variant.fontSize;
    // A freshly built equal request hits, so lookup compares contents and not object identity.
    EXPECT_NE(cache.Find(Request("label")), nullptr);
}

TEST(TextMeasureCache, EvictsTheLeastRecentlyUsed) {
    TextMeasureCache cache(2);
    cache.Insert(Request("a"), Layout(1));
    cache.Insert(Request("b"), Layout(2));
    ASSERT_NE(cache.Find(Request("a")), nullptr);  // "b" is now the oldest
    cache.Insert(Request("c"), Layout(3));

    EXPECT_EQ(cache.Size(), 2u);
    // Insertion order alone would have evicted "a"; the lookup above is what saved it.
    EXPECT_EQ(cache.Find(Request("b")), nullptr);
    ASSERT_NE(cache.Find(Request("a")), nullptr);
    EXPECT_EQ(cache.Find(Request("a"))->preferredWidth, 1);
    EXPECT_EQ(cache.Find(Request("c"))->preferredWidth, 3);
}

TEST(TextMeasureCache, ReinsertingReplacesAndRefreshes) {
    TextMeasureCache cache(2);
    cache.Insert(Request("a"), Layout(1));
    cache.Insert(Request("b"), Layout(2));
    // Replaces the value without adding an entry, and makes "a" the newest, so "c" pushes out "b".
    cache.Insert(Request("a"), Layout(10));
    cache.Insert(Request("c"), Layout(3));

    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find(Request("b")), nullptr);
    ASSERT_NE(cache.Find(Request("a")), nullptr);
    EXPECT_EQ(cache.Find(Request("a"))->preferredWidth, 10);
}

TEST(TextMeasureCache, ShrinkingEvictsAndZeroCapacityStoresNothing) {
    TextMeasureCache cache(3);
    cache.Insert(Request("a"), Layout(1));
    cache.Insert(Request("b"), Layout(2));
    cache.Insert(Request("c"), Layout(3));
    // Shrinking evicts at once, oldest first: of a, b and c only c stays.
    cache.SetCapacity(1);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_NE(cache.Find(Request("c")), nullptr);

    cache.SetCapacity(0);
    // Inserting at capacity zero is allowed and leaves nothing behind, so each lookup misses.
    cache.Insert(Request("d"), Layout(4));
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Find(Request("d")), nullptr);
}

}  // namespace
}  // namespace Engine
