/*
 * Checks that a colour range blends channel by channel towards its second value, cutting fractions
 * off and holding t between 0 and 1.
 */
#include "framework/value_pairs/duo_color.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/test_world.h"

namespace Virelo {
namespace {

class DuoColorTest : public EngineTest::WorldTest {};

TEST_F(DuoColorTest, LerpTruncatesEachChannelAndClampsT) {
    const DuoColor range({10, 200, 0, 255}, {20, 100, 255, 0});
    // 0 to 255 at 0.5 is 127.5 and gives 127 in both directions.
    EXPECT_EQ(range.Lerp(0.5f), glm::u8vec4(15, 150, 127, 127));
    // At 0.99 the channels are 19.9, 101, 252.45 and 2.55 before the cut.
    EXPECT_EQ(range.Lerp(0.99f), glm::u8vec4(19, 101, 252, 2));
    EXPECT_EQ(range.Lerp(4.0f), range.secondValue);
    EXPECT_EQ(range.Lerp(-4.0f), range.firstValue);
}

TEST_F(DuoColorTest, RandomBlendsAllChannelsByOneFraction) {
    const DuoColor range({0, 0, 0, 0}, {200, 100, 50, 0});
    for (int i = 0; i < 100; ++i) {
        const glm::u8vec4 colour = range.Random();
        // One fraction for every channel: the channels keep the 4 : 2 : 1 proportion, up to truncation.
        EXPECT_LE(std::abs(colour.g - colour.r / 2), 1);
        EXPECT_LE(std::abs(colour.b - colour.r / 4), 1);
        EXPECT_EQ(colour.a, 0);
    }
}

}  // namespace
}  // namespace Virelo
