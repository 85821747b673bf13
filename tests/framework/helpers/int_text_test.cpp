// Text read as an int the way typed keys and balances sent as text are: blanks around, one sign, digits,
// within range; anything else is no number at all.
#include "framework/helpers/int_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace FrameworkTest {
namespace {

TEST(IntTextTest, OnlyAWholeDecimalNumberWithinRangeIsRead) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"1234", 1234},
        {" 42\t\n", 42},
        {"-7", -7},
        {"+7", 7},
        {"0", 0},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"4x2", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Virelo::IntText::Parse(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
}  // namespace FrameworkTest
