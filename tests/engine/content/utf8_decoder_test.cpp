#include "engine/content/utf8_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Engine {
namespace {

struct DecodeCase {
    std::string_view utf8;
    std::u16string_view expected;
};

TEST(Utf8Decoder, DecodesWellFormedTextAndReplacesEachMaximalInvalidSubpart) {
    const DecodeCase cases[] = {
        {"plain", u"plain"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // becomes a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"\xFF", u"\uFFFD"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong: C0 can never lead
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE2\x28\xA1", u"\uFFFD(\uFFFD"},                 // the breaking byte starts afresh
        {"\xF0\x9F\x98", u"\uFFFD"},                        // truncated at the end: one replacement
        {"\xE2\x82"
         "a",
         u"\uFFFD"
         "a"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
        EXPECT_EQ(Utf8Decoder::ToUtf16(c.utf8), c.expected);
    }
}

}  // namespace
}  // namespace Engine
