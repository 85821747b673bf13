/*
 * Pins KeyHash to fixed values and requires its UTF-8 and UTF-16 overloads to agree on the same
 * text. A changed value here would mean that keys already saved are no longer found.
 */
#include "engine/content/key_hash.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Engine {
namespace {

struct HashCase {
    std::string_view utf8;
    std::u16string_view utf16;
    int32_t expected;
};

// Saved data is keyed by these values; they were computed independently of this code.
TEST(KeyHash, MatchesTheStoredKeyValues) {
    // "a\0b" expects the same value as "a", so hashing ends at the first zero character. The
    // explicit length 3 is needed there, because a view made from the bare literal would already
    // stop at the zero.
    const HashCase cases[] = {
        {"", u"", 371857150},
        {"a", u"a", 372029373},
        {"abc", u"abc", 1099313834},
        {std::string_view("a\0b", 3), std::u16string_view(u"a\0b", 3), 372029373},
        {"Level Number Save", u"Level Number Save", -2005712790},
        {"currency:0", u"currency:0", -1172237503},
        {"currency:1", u"currency:1", 1556645852},
        {"audio", u"audio", 1527888204},
        {"haptic", u"haptic", 617613459},
        {"upgrades:Damage", u"upgrades:Damage", 519280034},
        {"Money", u"Money", 1601830666},
        {"\xC3\xA9\xF0\x9F\x98\x80", u"\u00E9\U0001F600", 923813316},
        // Ill-formed UTF-8 hashes as U+FFFD per maximal invalid subpart.
        {"a\x80"
         "b",
         u"a\uFFFDb", -975271202},
        {"\xE2\x82", u"\uFFFD", 372001873},
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD", -976189603},
        {"\xF0\x9F\x98x", u"\uFFFDx", 1187711369},
    };
    for (const HashCase& c : cases) {
        SCOPED_TRACE(std::string(c.utf8));
        EXPECT_EQ(KeyHash(c.utf8), c.expected);
        EXPECT_EQ(KeyHash(c.utf16), c.expected);
    }
}

}  // namespace
}  // namespace Engine
