// The short amount texts of counters and prices.
#include "framework/currency/currency_helper.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>
#include <string>

namespace FrameworkTest {
namespace {

using Virelo::CurrencyHelper;

TEST(CurrencyHelperTest, FormatsAmountsWithSuffixesAndTheFloatRoundingPlayersKnow) {
    struct Case {
        int amount;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-5, "-5"},
        {-1500, "-1500"},  // negative amounts stay plain
        {std::numeric_limits<int>::min(), "-2147483648"},
        {1000, "1K"},
        {1500, "1.5K"},
        {1005, "1.01K"},  // 1.005f is 1.00499999..., read as 1.005000 and then rounded up
        {1125, "1.13K"},  // an exact half rounds away from zero
        {9999, "10K"},    // 9.999 rounds to 10.00
        {10250, "10.3K"},
        {10500, "10.5K"},
        {12000, "12K"},
        {99950, "100K"},  // 99.95 rounds to 100.0
        {100000, "100K"},
        {999999, "999K"},  // three digits are cut, not rounded
        {1234567, "1.23M"},
        {10049995, "10.1M"},
        {999999999, "1B"},  // the float conversion rounds it up to 1e9
        {std::numeric_limits<int>::max(), "2.15B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(CurrencyHelper::FormatAmount(c.amount), c.text);
    }
}

TEST(CurrencyHelperTest, SuffixesCoverSixStepsAndNothingOutside) {
    const char* expected[] = {"", "K", "M", "B", "T", "Qa"};
    for (int steps = 0; steps < 6; ++steps)
        EXPECT_EQ(CurrencyHelper::GetSuffix(steps), expected[steps]);
    EXPECT_EQ(CurrencyHelper::GetSuffix(-1), "");
    EXPECT_EQ(CurrencyHelper::GetSuffix(6), "");
}

// A locale whose decimal separator is a comma, as many players' are.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(CurrencyHelperTest, TheSeparatorIsAPointWhateverTheProcessLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    const bool hasGerman = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const std::string text = CurrencyHelper::FormatAmount(1234567);
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(text, "1.23M") << (hasGerman ? "with the C locale de_DE too" : "C++ locale only");
}

}  // namespace
}  // namespace FrameworkTest
