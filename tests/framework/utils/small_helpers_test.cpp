// Toggles, Bezier points and enum listings: small helpers, one behaviour each.
#include <gtest/gtest.h>

#include <array>

#include "framework/utils/bezier.h"
#include "framework/utils/enum_utils.h"
#include "framework/utils/toggle_type.h"

namespace Virelo {

// The numbers have gaps (0, 2, 5), so a listing that counted up from 0 instead of using the
// declared values would fail.
enum class Shuffled { Low = 0, Middle = 2, High = 5 };

// The values stand out of numeric order here, 5, 0, 2, so the ascending result expected below
// cannot come from copying this array as it is.
template <>
struct EnumValues<Shuffled> {
    static constexpr std::array values{Shuffled::High, Shuffled::Low, Shuffled::Middle};
};

namespace {

TEST(ToggleType, GivesTheValueOnlyWhileEnabled) {
    const FloatToggle off(false, 3.0f);
    EXPECT_FLOAT_EQ(off.GetValue(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(off.Value(), 3.0f);
    EXPECT_FALSE(off.Enabled());
    const StringToggle on(true, "set");
    EXPECT_EQ(on.GetValue("fallback"), "set");
}

TEST(Bezier, FollowsTheControlPointsWithTClamped) {
    const glm::vec3 p0(0.0f), p1(1.0f, 2.0f, 0.0f), p2(2.0f, 0.0f, 0.0f), p3(3.0f, 2.0f, 1.0f);
    // At t = 0.5 the curve is (p0 + 2 p1 + p2) / 4, so x is (2 + 2) / 4 = 1 and y is 4 / 4 = 1.
    EXPECT_EQ(Bezier::Quadratic(p0, p1, p2, 0.5f), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Bezier::Quadratic(p0, p1, p2, 3.0f), p2);
    EXPECT_EQ(Bezier::Quadratic(p0, p1, p2, -1.0f), p0);
    // (p0 + 3 p1 + 3 p2 + p3) / 8 at the middle.
    EXPECT_EQ(Bezier::Cubic(p0, p1, p2, p3, 0.5f), glm::vec3(1.5f, 1.0f, 0.125f));
    EXPECT_EQ(Bezier::Cubic(p0, p1, p2, p3, 2.0f), p3);
}

TEST(EnumUtils, ListsEveryValueInAscendingOrder) {
    EXPECT_EQ(EnumUtils::GetAll<Shuffled>(), (std::array{Shuffled::Low, Shuffled::Middle, Shuffled::High}));
}

}  // namespace
}  // namespace Virelo
