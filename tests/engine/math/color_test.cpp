/*
 * Checks colours with float channels as they are read from hex text, turned into bytes and text,
 * and blended. Parsing is strict and returns an empty optional on bad input, while conversion to
 * bytes accepts any float by clamping it.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <optional>
#include <string_view>

namespace Engine {
namespace {

TEST(Color, FromHexReadsSixOrEightDigits) {
    std::optional<Color> orange = Color::FromHex("#FF8800");
    ASSERT_TRUE(orange);
    EXPECT_EQ(orange->ToBytes(), (std::array<uint8_t, 4>{255, 136, 0, 255}));

    std::optional<Color> translucent = Color::FromHex("#ff8800cc");
    ASSERT_TRUE(translucent);
    EXPECT_EQ(translucent->ToBytes(), (std::array<uint8_t, 4>{255, 136, 0, 204}));
}

TEST(Color, FromHexRejectsMalformedText) {
    // The spaces, the newline and the 0x prefix are there because general number parsers often let
    // them through.
    for (std::string_view bad : {"", "#", "FF8800", "#FF880", "#FF8800C", "#FF8800CCDD", "#GG8800",
                                 " #FF8800", "#FF 800", "#FF8800\n", "0xFF8800"}) {
        EXPECT_FALSE(Color::FromHex(bad)) << '"' << bad << '"';
    }
}

TEST(Color, HexAndBytesRoundTrip) {
    for (std::string_view hex : {"#FF8800", "#12345678", "#000000", "#FFFFFF00"}) {
        // This holds because ToHex writes upper-case digits and leaves out the alpha pair when it
        // is FF: #FF8800 comes back with six digits, #FFFFFF00 with eight.
        EXPECT_EQ(Color::FromHex(hex)->ToHex(), hex);
    }
    EXPECT_EQ(Color::White.ToHex(), "#FFFFFF");
    EXPECT_EQ(Color::Clear.ToHex(), "#00000000");
    EXPECT_EQ(Color::FromBytes(1, 2, 3, 4).ToBytes(), (std::array<uint8_t, 4>{1, 2, 3, 4}));
    // Out-of-range channels clamp; halves round up.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).ToBytes(), (std::array<uint8_t, 4>{255, 0, 128, 255}));
    EXPECT_EQ((Color{std::nanf(""), 1.0f, 0.0f, 1.0f}).ToBytes(), (std::array<uint8_t, 4>{0, 255, 0, 255}))
        << "a NaN channel reads as 0";
}

TEST(Color, LerpBlendsEveryChannelWithClampedT) {
    // Alpha is blended like the other channels, a quarter of the way from 0 to 1.
    Color mid = Color::Lerp(Color::Clear, Color::White, 0.25f);
    EXPECT_EQ(mid, (Color{0.25f, 0.25f, 0.25f, 0.25f}));
    // t = 4 is clamped to 1, so the result is exactly the end colour and does not overshoot.
    EXPECT_EQ(Color::Lerp(Color::Red, Color::Blue, 4.0f), Color::Blue);
}

}  // namespace
}  // namespace Engine
