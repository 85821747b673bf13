#include "framework/value_pairs/one_decimal_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <string>

namespace Virelo {
namespace {

struct FloatCase {
    float value;
    const char* expected;
};

struct DoubleCase {
    double value;
    const char* expected;
};

TEST(OneDecimalFormat, RoundsTheShortestDecimalHalfAwayFromZero) {
    const FloatCase floats[] = {
        {0.8f, "0.8"},
        {1.2f, "1.2"},
        {0.25f, "0.3"},    // exact half: printf gives "0.2"
        {0.45f, "0.5"},    // stored as 0.449999988: printf gives "0.4"
        {0.15f, "0.2"},    // stored as 0.150000006
        {0.95f, "1.0"},    // the carry reaches the units
        {9.96f, "10.0"},   // and grows a digit
        {-0.25f, "-0.3"},  // away from zero on the negative side too
        {0.05f, "0.1"},    // the first digit is the rounding digit
        {0.04f, "0.0"},    // below the half
        {-0.04f, "0.0"},   // rounds to zero: no sign
        {0.004f, "0.0"},   // far below the kept digit
        {0.0f, "0.0"},
        {-0.0f, "0.0"},
        {3.0f, "3.0"},
        {12345.67f, "12345.7"},
        {1e20f, "100000000000000000000.0"},  // positional, never an exponent
        {1.0000001f, "1.0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(FormatOneDecimal(c.value), c.expected) << "float " << c.value;
    }

    const DoubleCase doubles[] = {
        {0.45, "0.5"}, {0.35, "0.4"},                                    // stored as 0.34999999999999997
        {0.8, "0.8"},  {-1.25, "-1.3"}, {0.0499, "0.0"}, {2.05, "2.1"},  // stored as 2.0499999999999998
    };
    for (const DoubleCase& c : doubles) {
        EXPECT_EQ(FormatOneDecimal(c.value), c.expected) << "double " << c.value;
    }
}

// A locale whose numbers use a decimal comma, as many players' phones do.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
};

TEST(OneDecimalFormat, UsesAPointWhateverTheGlobalLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string text = FormatOneDecimal(0.8f);
    std::locale::global(previous);
    EXPECT_EQ(text, "0.8");
}

}  // namespace
}  // namespace Virelo
