/*
 * Places measured layouts in rectangles and checks where lines, runs and sprites end up. Measure
 * yields positions relative to the text block, and Place returns a new layout with them moved by
 * the requested alignment. Expected offsets are the free space times a share of 0, 0.5 or 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/text_test.h"

namespace Engine {
namespace {

using TextPlacementTest = TextTest;

TEST_F(TextPlacementTest, AlignmentPlacesLinesAndBlockInTheRect) {
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float xShare;
        float yShare;
    };
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0.0f, 0.0f},
        {HorizontalAlignment::Centre, VerticalAlignment::Middle, 0.5f, 0.5f},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1.0f, 1.0f},
        {HorizontalAlignment::Left, VerticalAlignment::Bottom, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        TextRequest request = Rich("Hi <sprite name=star>\nHello there", 20);
        request.horizontal = c.horizontal;
        request.vertical = c.vertical;
        const TextLayoutPtr measured = TextService::Measure(request);
        const TextLayout placed = TextService::Place(*measured, 301, 200);

        EXPECT_EQ(placed.width, 301);
        EXPECT_EQ(placed.height, 200);
        // The block moves vertically as a whole, so one offset serves all lines, runs and sprites,
        // while each line gets its own horizontal offset.
        const float top = std::floor((200 - measured->preferredHeight) * c.yShare);
        for (size_t i = 0; i < placed.lines.size(); ++i) {
            const TextLine& line = placed.lines[i];
            EXPECT_EQ(line.x, std::floor((301 - line.width) * c.xShare)) << i;
            EXPECT_EQ(line.y, top + measured->lines[i].y) << i;
        }
        for (size_t i = 0; i < placed.runs.size(); ++i) {
            const GlyphRun& run = placed.runs[i];
            const GlyphRun& before = measured->runs[i];
            const auto line = static_cast<size_t>(run.line);
            // Compares distances from the line's start, which must survive placement although the
            // line itself moved.
            EXPECT_EQ(run.x - placed.lines[line].x, before.x - measured->lines[line].x) << run.text;
            EXPECT_EQ(run.y, before.y + top) << run.text;
        }
        ASSERT_EQ(placed.sprites.size(), 1u);
        EXPECT_EQ(placed.sprites[0].x - placed.lines[0].x, measured->sprites[0].x - measured->lines[0].x);
        EXPECT_EQ(placed.sprites[0].y, measured->sprites[0].y + top);
    }
}

TEST_F(TextPlacementTest, PlacingAgainStartsFromTheCurrentPositions) {
    TextRequest request = Label("Twice");
    request.horizontal = HorizontalAlignment::Right;
    request.vertical = VerticalAlignment::Bottom;
    const TextLayout once = TextService::Place(*TextService::Measure(request), 100, 50);
    // Going through 400 by 300 and back must give the first result; offsets that piled up would
    // push the run out of place.
    const TextLayout twice = TextService::Place(TextService::Place(once, 400, 300), 100, 50);
    EXPECT_EQ(twice.runs[0].x, once.runs[0].x);
    EXPECT_EQ(twice.runs[0].y, once.runs[0].y);
    // Right alignment ends the run exactly on the rectangle's edge.
    EXPECT_EQ(once.runs[0].x + once.runs[0].width, 100);
}

}  // namespace
}  // namespace Engine
