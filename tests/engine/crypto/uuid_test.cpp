/*
 * Generates 64 version 4 UUIDs and checks the layout of each one's text, then that no two are
 * equal.
 */
#include "engine/crypto/uuid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

TEST(UuidTest, IsLowercaseVersion4WithTheRfcVariant) {
    std::set<std::string> seen;
    // Enough ids that unset version or variant bits would show in at least one of them.
    for (int i = 0; i < 64; ++i) {
        const auto id = Engine::Uuid::NewV4();
        ASSERT_TRUE(id.ok) << id.error;
        const std::string& text = id.value;
        ASSERT_EQ(text.size(), 36u) << text;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (at == 8 || at == 13 || at == 18 || at == 23)
                EXPECT_EQ(text[at], '-') << text;
            else
                EXPECT_TRUE(IsLowerHex(text[at])) << text;
        }
        // Index 14 opens the third group and holds the version digit.
        EXPECT_EQ(text[14], '4') << text;
        // Index 19 opens the fourth group. Its top two bits are fixed at 10 and the other two are
        // random, which leaves 1000 to 1011, or 8, 9, a and b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 64u);
}

}  // namespace
