/*
 * Pins percent-encoding over raw bytes: letters, digits and the marks - . _ ~ stay as they are,
 * and other bytes become a percent sign with two upper-case hex digits. Decoding takes hex in
 * either case, leaves a plus sign alone and refuses escapes that are cut short or not hex.
 */
#include "engine/crypto/percent_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::PercentEncoding;

TEST(PercentEncodingTest, KeepsUnreservedAndEscapesEverythingElseInUpperCase) {
    // The plain side is a std::string because the last case holds a NUL byte, which a C string
    // would lose.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"/?#&=%", "%2F%3F%23%26%3D%25"},
        {"\xc3\xa9", "%C3%A9"},
        {std::string(1, '\0'), "%00"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(PercentEncoding::Encode(plain), encoded);
        const auto decoded = PercentEncoding::Decode(encoded);
        ASSERT_TRUE(decoded.ok) << encoded << ": " << decoded.error;
        EXPECT_EQ(decoded.value, plain);
    }
}

TEST(PercentEncodingTest, RoundTripsEveryByteValue) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    const auto decoded = PercentEncoding::Decode(PercentEncoding::Encode(all));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.value, all);
}

TEST(PercentEncodingTest, DecodeAcceptsLowerCaseHexAndLeavesPlusAlone) {
    const auto decoded = PercentEncoding::Decode("%c3%a9+x+%2B");
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.value, "\xc3\xa9+x++");
}

TEST(PercentEncodingTest, DecodeRefusesBrokenEscapes) {
    // "%-1" would catch a decoder that hands the two characters to a signed number parser such as
    // strtol.
    for (const char* text : {"%", "%2", "abc%2", "%G0", "%0G", "%%", "%-1", "100%"}) {
        const auto decoded = PercentEncoding::Decode(text);
        EXPECT_FALSE(decoded.ok) << text;
        EXPECT_FALSE(decoded.error.empty()) << text;
    }
}

}  // namespace
