/*
 * Checks the built-in easing formulas against reference numbers, at their ends, at their branch
 * points and beyond the 0 to 1 range. Each type can be reached by a direct Interpolate call or
 * through a function object from a table, and both routes have to agree exactly. The reference
 * table is indexed by type number, so it has to list the types in enum order and cover them all.
 */
#include "framework/easing/ease.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/easing/builtin_easing_functions.h"

namespace Virelo {
namespace {

Ease::Type TypeAt(int number) {
    return static_cast<Ease::Type>(number);
}

// The two sample points lie on either side of 0.5, so the types that switch formula halfway are
// tested in both halves.
struct MidCase {
    Ease::Type type;
    float at02;
    float at07;
};

// Computed in double precision from the game's formula table, away from the branch points.
const MidCase kMidValues[] = {
    {Ease::Type::Linear, 0.2000000f, 0.7000000f},       {Ease::Type::QuadIn, 0.0400000f, 0.4900000f},
    {Ease::Type::QuadOut, 0.3600000f, 0.9100000f},      {Ease::Type::QuadOutIn, 0.0800000f, 0.8200000f},
    {Ease::Type::CubicIn, 0.0080000f, 0.3430000f},      {Ease::Type::CubicOut, 0.4880000f, 0.9730000f},
    {Ease::Type::CubicInOut, 0.0320000f, 0.8920000f},   {Ease::Type::QuartIn, 0.0016000f, 0.2401000f},
    {Ease::Type::QuartOut, 0.5904000f, 0.9919000f},     {Ease::Type::QuartInOut, 0.0128000f, 0.9352000f},
    {Ease::Type::QuintIn, 0.0003200f, 0.1680700f},      {Ease::Type::QuintOut, 0.6723200f, 0.9975700f},
    {Ease::Type::QuintInOut, 0.0051200f, 0.9611200f},   {Ease::Type::SineIn, 0.0489435f, 0.5460095f},
    {Ease::Type::SineOut, 0.3090170f, 0.8910065f},      {Ease::Type::SineInOut, 0.0954915f, 0.7938926f},
    {Ease::Type::CircIn, 0.0202041f, 0.2858572f},       {Ease::Type::CircOut, 0.6000000f, 0.9539392f},
    {Ease::Type::CircInOut, 0.0417424f, 0.9000000f},    {Ease::Type::ExpoIn, 0.0039062f, 0.1250000f},
    {Ease::Type::ExpoOut, 0.7500000f, 0.9921875f},      {Ease::Type::ExpoInOut, 0.0078125f, 0.9687500f},
    {Ease::Type::ElasticIn, -0.0031602f, 0.1234610f},   {Ease::Type::ElasticOut, 1.1469463f, 1.0012221f},
    {Ease::Type::ElastinInOut, 0.0074301f, 1.0096568f}, {Ease::Type::BackIn, -0.1095571f, -0.2233119f},
    {Ease::Type::BackOut, 0.9582282f, 1.2157051f},      {Ease::Type::BackInOut, -0.1582113f, 1.1773170f},
    {Ease::Type::BounceIn, 0.0877569f, 0.3193750f},     {Ease::Type::BounceOut, 0.3025000f, 0.9167500f},
    {Ease::Type::BounceInOut, 0.1365000f, 0.9460000f},
};

TEST(Ease, EveryTypeFollowsItsFormulaThroughTheTableAndTheDirectCall) {
    // Stops before the loop if a type was added without a reference row, as indexing by type
    // number would otherwise read past the array.
    ASSERT_EQ(std::size(kMidValues), static_cast<size_t>(Ease::kTypeCount));
    for (int n = 0; n < Ease::kTypeCount; ++n) {
        const MidCase& c = kMidValues[n];
        // Guards the row order; a swapped pair would compare a type with another type's numbers.
        ASSERT_EQ(static_cast<int>(c.type), n);
        const Ease::IEasingFunction& function = Ease::GetFunction(c.type);
        for (const auto& [t, expected] : {std::pair{0.2f, c.at02}, std::pair{0.7f, c.at07}}) {
            // The tolerance absorbs float rounding against values written to seven decimals. The
            // comparison after it is exact because both routes should run the same arithmetic.
            EXPECT_NEAR(Ease::Interpolate(t, c.type), expected, 2e-5f) << "type " << n << " at " << t;
            EXPECT_EQ(function.Interpolate(t), Ease::Interpolate(t, c.type)) << "type " << n << " at " << t;
        }
    }
}

TEST(Ease, EveryTypeMapsZeroToZeroAndOneToOne) {
    for (int n = 0; n < Ease::kTypeCount; ++n) {
        EXPECT_NEAR(Ease::Interpolate(0.0f, TypeAt(n)), 0.0f, 1e-5f) << "type " << n;
        EXPECT_NEAR(Ease::Interpolate(1.0f, TypeAt(n)), 1.0f, 1e-5f) << "type " << n;
    }
    // The exponential ones are exact at their ends, not merely close.
    EXPECT_EQ(Ease::Interpolate(0.0f, Ease::Type::ExpoIn), 0.0f);
    // The plain power formula stops short here: 1 - 2^-10 is about 0.99902, which would leave an
    // animation visibly off its target, so the ends need a case of their own.
    EXPECT_EQ(Ease::Interpolate(1.0f, Ease::Type::ExpoOut), 1.0f);
    EXPECT_EQ(Ease::Interpolate(0.0f, Ease::Type::ExpoInOut), 0.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, Ease::Type::ExpoInOut), 1.0f);
}

struct CheckValue {
    const char* label;
    Ease::Type type;
    float t;
    float expected;
};

// Hand-checkable values for the less obvious shapes. QuadOutIn gives 2 * 0.25 * 0.25 = 0.125 in
// its first half, and the in-out bounce at 0.25 is half of 1 - 0.71875, or 0.140625. Past the end,
// quad out turns back down: 1 - 0.1 * 0.1 = 0.99.
TEST(Ease, MatchesTheGameCheckValues) {
    const CheckValue cases[] = {
        {"QuadOutIn is in-out, first half", Ease::Type::QuadOutIn, 0.25f, 0.125f},
        {"QuadOutIn is in-out, second half", Ease::Type::QuadOutIn, 0.75f, 0.875f},
        {"bounce middle arc", Ease::Type::BounceOut, 0.5f, 0.71875f},
        {"bounce in-out", Ease::Type::BounceInOut, 0.25f, 0.140625f},
        {"back in dips below 0", Ease::Type::BackIn, 0.5f, -0.375f},
        {"back out rises above 1", Ease::Type::BackOut, 0.5f, 1.375f},
        // Not clamped: past the end the formula goes on.
        {"linear past the end", Ease::Type::Linear, 1.1f, 1.1f},
        {"quad in past the end", Ease::Type::QuadIn, 1.1f, 1.21f},
        {"quad out past the end", Ease::Type::QuadOut, 1.1f, 0.99f},
    };
    for (const CheckValue& c : cases) {
        EXPECT_NEAR(Ease::Interpolate(c.t, c.type), c.expected, 1e-5f) << c.label;
    }
}

// The bounce is pieced together from separate arcs, and a wrong coefficient in one of them would
// show as a jump where two meet.
TEST(Ease, BounceTouchesOneAtEachBreakpointFromBothArcs) {
    for (float breakpoint : {0.36363637f, 0.72727275f, 0.9f}) {
        EXPECT_NEAR(Ease::Interpolate(breakpoint, Ease::Type::BounceOut), 1.0f, 1e-5f) << breakpoint;
        // The nearest float below the breakpoint still belongs to the earlier arc, while the
        // breakpoint itself falls to the next one.
        const float justBefore = std::nextafter(breakpoint, 0.0f);
        EXPECT_NEAR(Ease::Interpolate(justBefore, Ease::Type::BounceOut), 1.0f, 1e-5f) << breakpoint;
    }
}

// Equal addresses show that repeated lookups create nothing new, and the casts confirm that the
// table slot holds the class meant for that type, which matching numbers alone wouldn't prove.
TEST(Ease, TheTableHandsOutOneSharedObjectPerType) {
    const Ease::IEasingFunction& bounce = Ease::GetFunction(Ease::Type::BounceInOut);
    EXPECT_NE(dynamic_cast<const Ease::BounceInOutEasingFunction*>(&bounce), nullptr);
    EXPECT_EQ(&bounce, &Ease::GetFunction(Ease::Type::BounceInOut));
    EXPECT_NE(&bounce, &Ease::GetFunction(Ease::Type::BounceOut));
    EXPECT_NE(
        dynamic_cast<const Ease::ElastinInOutEasingFunction*>(&Ease::GetFunction(Ease::Type::ElastinInOut)),
        nullptr);
}

}  // namespace
}  // namespace Virelo
