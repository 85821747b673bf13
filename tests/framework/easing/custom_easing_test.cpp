/*
 * Checks easings that are built from animation curves and looked up in a registry by name or by
 * key hash. Registering hands over a whole list, which takes the place of the previous one, and
 * lookups then read from it. A lookup that finds nothing logs an error and still returns a usable
 * default, so callers get something to interpolate with. Because the registry is shared through
 * Ease, each test that needs particular easings registers its own first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/key_hash.h"
#include "engine/log/debug.h"
#include "framework/easing/animation_curve_easing_function.h"
#include "framework/easing/custom_easing_function.h"
#include "framework/easing/ease.h"
#include "support/test_world.h"

namespace Virelo {
namespace {

using Engine::AnimationCurve;
using Engine::LogLevel;

// A rising line from (0, 0) to (time, value).
CustomEasingFunction Line(const char* name, float time, float value) {
    // The end value acts as a fingerprint: at t = 1 each line returns its own number, so a test
    // can tell which easing it was given.
    return {name, AnimationCurve::Linear(0.0f, 0.0f, time, value)};
}

class CustomEasingTest : public EngineTest::WorldTest {};

TEST_F(CustomEasingTest, FindsEasingsByNameAndByHashAndTheFirstOfTwoNamesWins) {
    Ease::RegisterCustomEasings({Line("BackInMiddle", 1.0f, 2.0f), Line("Reversable Bounce", 1.0f, 3.0f),
                                 Line("BackInMiddle", 1.0f, 5.0f)});

    EXPECT_FLOAT_EQ(Ease::GetCustomEasing("BackInMiddle")->Interpolate(1.0f), 2.0f);
    const auto byHash = Ease::GetCustomEasing(Engine::KeyHash("Reversable Bounce"));
    EXPECT_EQ(byHash->Name(), "Reversable Bounce");
    EXPECT_FLOAT_EQ(byHash->Interpolate(0.5f), 1.5f);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

// The default follows t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625. Its input is
// clamped, since the bare formula would give 5 at -1 and -4 at 2.
TEST_F(CustomEasingTest, AMissingEasingLogsAndGivesTheDefaultEaseInOut) {
    Ease::RegisterCustomEasings({Line("BackInMiddle", 1.0f, 1.0f)});

    const auto byName = Ease::GetCustomEasing("Wobble");
    EXPECT_EQ(log().Lines(LogLevel::Error),
              std::vector<std::string>{"[Tween]: Custom easing Wobble is missing!"});
    EXPECT_EQ(byName->Name(), "default");
    EXPECT_FLOAT_EQ(byName->Interpolate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(byName->Interpolate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(byName->Interpolate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(byName->Interpolate(2.0f), 1.0f);

    log().Clear();
    // A hash can't be turned back into a name, so this message is less specific than the one
    // above.
    const auto byHash = Ease::GetCustomEasing(Engine::KeyHash("Wobble"));
    EXPECT_EQ(log().Lines(LogLevel::Error), std::vector<std::string>{"[Tween]: Custom easing is missing!"});
    // Both failed lookups hand out the same default object.
    EXPECT_EQ(byHash, byName);
}

// The returned handle shares ownership, so an animation already running on an easing can finish
// after the registry has been replaced.
TEST_F(CustomEasingTest, RegisteringAgainReplacesTheEarlierEasingsAndKeepsHeldOnesAlive) {
    Ease::RegisterCustomEasings({Line("Old", 1.0f, 4.0f)});
    const auto held = Ease::GetCustomEasing("Old");

    Ease::RegisterCustomEasings({});
    EXPECT_EQ(Ease::GetCustomEasing("Old")->Name(), "default");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[Tween]: Custom easing Old is missing!"));
    EXPECT_FLOAT_EQ(held->Interpolate(1.0f), 4.0f);
}

TEST_F(CustomEasingTest, ALookupBeforeRegistrationStillGetsTheDefault) {
    const auto easing = Ease::GetCustomEasing("BackInMiddle");
    EXPECT_EQ(easing->Name(), "default");
    EXPECT_FLOAT_EQ(easing->Interpolate(0.25f), 0.15625f);
}

// Only time is rescaled, not the values: t = 0.5 on a two-second curve reads the key time 1.0 and
// gives 5, and 0.25 reads 0.5 and gives 2.5.
TEST_F(CustomEasingTest, CurveEasingsStretchTheKeysOntoZeroToOne) {
    const AnimationCurve twoSeconds = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    const AnimationCurveEasingFunction curveEasing(twoSeconds);
    EXPECT_FLOAT_EQ(curveEasing.Interpolate(0.5f), twoSeconds.Evaluate(1.0f));
    EXPECT_FLOAT_EQ(curveEasing.Interpolate(0.5f), 5.0f);

    CustomEasingFunction authored;
    authored.name = "Slow";
    authored.easingCurve = twoSeconds;
    Ease::RegisterCustomEasings({authored});
    EXPECT_FLOAT_EQ(Ease::GetCustomEasing("Slow")->Interpolate(0.25f), 2.5f);
}

TEST_F(CustomEasingTest, CurvesWithoutKeysAreRefusedWithAnError) {
    const AnimationCurveEasingFunction curveEasing{AnimationCurve()};
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[Tween]: Easing curve has no keys"));
    EXPECT_FLOAT_EQ(curveEasing.Interpolate(0.25f), 0.25f);

    log().Clear();
    CustomEasingFunction authored;
    authored.name = "Empty";
    Ease::RegisterCustomEasings({authored});
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[Tween]: Custom easing Empty has no keys"));
    EXPECT_FLOAT_EQ(Ease::GetCustomEasing("Empty")->Interpolate(0.25f), 0.15625f);
}

TEST_F(CustomEasingTest, AnUnknownTypeNumberLogsAndEasesLinearly) {
    // The built-in types are numbered 0 to 30, so 31 is the first number past them.
    const auto unknown = static_cast<Ease::Type>(31);
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.3f, unknown), 0.3f);
    EXPECT_FLOAT_EQ(Ease::GetFunction(unknown).Interpolate(0.3f), 0.3f);
    // One error from each of the two calls above.
    EXPECT_EQ(log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Unknown ease type 31"));
}

}  // namespace
}  // namespace Virelo
