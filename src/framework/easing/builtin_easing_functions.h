// The 31 built-in easing formulas, one small class per Ease::Type, all in single-precision float.
// They are kept together because they are one table: each is a one-line formula, and reading them side by
// side is how a slip in one of them is caught. Each class has a static Evaluate, so Ease::Interpolate can
// dispatch with a switch (inlined, no virtual call) while the table hands out the same formulas as
// Ease::IEasingFunction objects.
//
// These are the game's own curves, not the textbook ones: the elastic functions use a fixed frequency of
// 13*pi/2, the back functions overshoot by t*sin(t*pi), and the bounce is built from the four arcs of
// BounceArcs below. QuadOutIn is an in-out curve despite its name.
#pragma once

#include <cmath>
#include <type_traits>

#include "framework/easing/ease.h"

namespace Virelo {

namespace EasingConstants {
// The float nearest to pi, not pi itself, so sin(kPi) is a tiny non-zero number and the formulas
// using it meet their end values only up to rounding.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kHalfPi = 1.5707964f;
// Gives 3.25 sine periods while t goes from 0 to 1, so the sine ends at sin(6.5 * pi) = 1.
// ElasticIn relies on that to finish at 1.
inline constexpr float kElasticFrequency = 20.420353f;  // 13 * pi / 2
}  // namespace EasingConstants

// The bounce curve B(t): four parabolic arcs that each touch 1 at their ends.
inline float BounceArcs(float t) {
    // The arcs join at 4/11, 8/11 and 0.9. The first climbs from 0 to 1; the others sag from 1 to
    // lows of about 0.7 at t = 6/11, 0.91 near 0.814 and 0.973 at 0.95. Limits and coefficients
    // belong together: changing one alone opens a jump at a joint.
    if (t < 0.36363637f) return 121.0f * t * t / 16.0f;
    if (t < 0.72727275f) return 9.075f * t * t - 9.9f * t + 3.4f;
    if (t < 0.9f) return 12.066482f * t * t - 19.635458f * t + 8.898061f;
    return 10.8f * t * t - 20.52f * t + 10.72f;
}

// f^3 - f*sin(f*pi): the shape shared by the back functions.
inline float BackShape(float f) {
    // Gives 0 at f = 0 and 1 at f = 1, up to rounding, but is negative on the way: f = 0.5 gives
    // 0.125 - 0.5 = -0.375.
    return f * f * f - f * std::sin(f * EasingConstants::kPi);
}

// Gives a formula class its Ease::IEasingFunction face.
template <typename Formula>
class EasingFormula : public Ease::IEasingFunction {
public:
    // Formula is the deriving class itself, so the call to Evaluate is bound at compile time and
    // both ways in share one formula.
    float Interpolate(float t) const final { return Formula::Evaluate(t); }
};

class Ease::LinearEasingFunction final : public EasingFormula<LinearEasingFunction> {
public:
    // None of the formulas here clamps t; this one returns 1.2 for 1.2.
    static float Evaluate(float t) { return t; }
};

class Ease::QuadInEasingFunction final : public EasingFormula<QuadInEasingFunction> {
public:
    static float Evaluate(float t) { return t * t; }
};

class Ease::QuadOutEasingFunction final : public EasingFormula<QuadOutEasingFunction> {
public:
    // Equals 2t - t^2, which levels out at t = 1: 0.5 gives 0.75.
    static float Evaluate(float t) { return -(t - 2.0f) * t; }
};

class Ease::QuadOutInEasingFunction final : public EasingFormula<QuadOutInEasingFunction> {
public:
    static float Evaluate(float t) {
        // Both branches give 0.5 at t = 0.5, and they mirror each other: 0.25 gives 0.125, 0.75
        // gives 0.875.
        if (t < 0.5f) return 2.0f * t * t;
        return 4.0f * t - 2.0f * t * t - 1.0f;
    }
};

class Ease::CubicInEasingFunction final : public EasingFormula<CubicInEasingFunction> {
public:
    static float Evaluate(float t) { return t * t * t; }
};

class Ease::CubicOutEasingFunction final : public EasingFormula<CubicOutEasingFunction> {
public:
    static float Evaluate(float t) {
        // f runs from -1 to 0 and its cube keeps the sign, so adding 1 lands in 0 to 1: t = 0.5
        // gives 1 - 0.125 = 0.875.
        const float f = t - 1.0f;
        return f * f * f + 1.0f;
    }
};

class Ease::CubicInOutEasingFunction final : public EasingFormula<CubicInOutEasingFunction> {
public:
    static float Evaluate(float t) {
        if (t < 0.5f) return 4.0f * t * t * t;
        // f runs from -1 to 0 over the second half; at t = 0.5 the result is 0.5 * -1 + 1 = 0.5,
        // where the first half arrives too.
        const float f = 2.0f * t - 2.0f;
        return 0.5f * f * f * f + 1.0f;
    }
};

class Ease::QuartInEasingFunction final : public EasingFormula<QuartInEasingFunction> {
public:
    static float Evaluate(float t) { return t * t * t * t; }
};

class Ease::QuartOutEasingFunction final : public EasingFormula<QuartOutEasingFunction> {
public:
    static float Evaluate(float t) {
        const float f = t - 1.0f;
        // An even power would lose the sign of f, so one factor is 1 - t, which is -f. The result
        // is 1 - f^4: 0.9375 at t = 0.5.
        return (1.0f - t) * f * f * f + 1.0f;
    }
};

class Ease::QuartInOutEasingFunction final : public EasingFormula<QuartInOutEasingFunction> {
public:
    static float Evaluate(float t) {
        if (t < 0.5f) return 8.0f * t * t * t * t;
        // f covers only -0.5 to 0 here, hence the factor 8: at t = 0.5, -8 * 0.0625 + 1 = 0.5
        // meets the first half.
        const float f = t - 1.0f;
        return -8.0f * f * f * f * f + 1.0f;
    }
};

class Ease::QuintInEasingFunction final : public EasingFormula<QuintInEasingFunction> {
public:
    static float Evaluate(float t) { return t * t * t * t * t; }
};

class Ease::QuintOutEasingFunction final : public EasingFormula<QuintOutEasingFunction> {
public:
    static float Evaluate(float t) {
        const float f = t - 1.0f;
        // The fifth power keeps the sign of f, so no factor is flipped as in QuartOut: t = 0.5
        // gives 1 - 0.03125 = 0.96875.
        return f * f * f * f * f + 1.0f;
    }
};

class Ease::QuintInOutEasingFunction final : public EasingFormula<QuintInOutEasingFunction> {
public:
    static float Evaluate(float t) {
        // At the joint 16 * 0.5^5 = 0.5, which the second branch matches with f = -1.
        if (t < 0.5f) return 16.0f * t * t * t * t * t;
        const float f = 2.0f * t - 2.0f;
        return 0.5f * f * f * f * f * f + 1.0f;
    }
};

class Ease::SineInEasingFunction final : public EasingFormula<SineInEasingFunction> {
public:
    // The sine's rise from -pi/2 to 0, lifted by 1, so the motion starts flat: 0.5 gives about
    // 0.293.
    static float Evaluate(float t) { return std::sin((t - 1.0f) * EasingConstants::kHalfPi) + 1.0f; }
};

class Ease::SineOutEasingFunction final : public EasingFormula<SineOutEasingFunction> {
public:
    // The sine's rise from 0 to pi/2, steepest at the start: 0.5 gives about 0.707.
    static float Evaluate(float t) { return std::sin(t * EasingConstants::kHalfPi); }
};

class Ease::SineInOutEasingFunction final : public EasingFormula<SineInOutEasingFunction> {
public:
    // Half a cosine wave is flat at both ends, so this in-out curve needs no branch.
    static float Evaluate(float t) { return 0.5f * (1.0f - std::cos(t * EasingConstants::kPi)); }
};

class Ease::CircInEasingFunction final : public EasingFormula<CircInEasingFunction> {
public:
    // A quarter circle: 0.6 gives 1 - 0.8 = 0.2. Outside [-1, 1] the root's argument is negative
    // and the result is NaN.
    static float Evaluate(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
};

class Ease::CircOutEasingFunction final : public EasingFormula<CircOutEasingFunction> {
public:
    // (2 - t) * t equals 1 - (t - 1)^2, so 0.4 gives sqrt(0.64) = 0.8. Outside [0, 2] the result
    // is NaN.
    static float Evaluate(float t) { return std::sqrt((2.0f - t) * t); }
};

class Ease::CircInOutEasingFunction final : public EasingFormula<CircInOutEasingFunction> {
public:
    static float Evaluate(float t) {
        if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
        // The product equals 1 - (2t - 2)^2: t = 0.7 gives 0.5 * (0.8 + 1) = 0.9. Across both
        // branches, t below -0.5 or above 1.5 gives NaN.
        return 0.5f * (std::sqrt(-(2.0f * t - 3.0f) * (2.0f * t - 1.0f)) + 1.0f);
    }
};

class Ease::ExpoInEasingFunction final : public EasingFormula<ExpoInEasingFunction> {
public:
    static float Evaluate(float t) {
        // The power never reaches 0; at t = 0 it would be 2^-10, about 0.001, so the start is
        // returned exactly. The end needs no such case, since 2^0 is 1.
        if (t == 0.0f) return t;
        return std::exp2(10.0f * (t - 1.0f));
    }
};

class Ease::ExpoOutEasingFunction final : public EasingFormula<ExpoOutEasingFunction> {
public:
    static float Evaluate(float t) {
        // Without this case the curve would end at 1 - 2^-10, about 0.999, just short of its
        // target.
        if (t == 1.0f) return t;
        return 1.0f - std::exp2(-10.0f * t);
    }
};

class Ease::ExpoInOutEasingFunction final : public EasingFormula<ExpoInOutEasingFunction> {
public:
    static float Evaluate(float t) {
        // Either end would otherwise miss by half of 2^-10, about 0.0005. At t = 0.5 both
        // branches' exponents are 0 and the result is 0.5.
        if (t == 0.0f || t == 1.0f) return t;
        if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
        return 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
    }
};

class Ease::ElasticInEasingFunction final : public EasingFormula<ElasticInEasingFunction> {
public:
    static float Evaluate(float t) {
        // The exponential grows from 2^-10 to 1, so the swings widen toward the end, dipping below
        // 0 on the way.
        return std::sin(EasingConstants::kElasticFrequency * t) * std::exp2(10.0f * (t - 1.0f));
    }
};

class Ease::ElasticOutEasingFunction final : public EasingFormula<ElasticOutEasingFunction> {
public:
    static float Evaluate(float t) {
        // At t = 0 the sine is sin(-6.5 * pi) = -1 and cancels the added 1; at t = 1 it is about 0
        // and leaves 1. Between them the shrinking swings pass above 1.
        return std::sin(-EasingConstants::kElasticFrequency * (t + 1.0f)) * std::exp2(-10.0f * t) + 1.0f;
    }
};

class Ease::ElastinInOutEasingFunction final : public EasingFormula<ElastinInOutEasingFunction> {
public:
    static float Evaluate(float t) {
        // u is -1 at the start, 0 in the middle and 1 at the end. The first half is ElasticIn(2t)
        // halved; the second is ElasticOut(u) halved plus 0.5, which is why it adds 2 inside the
        // bracket. At t = 0.5 it gives 0.5 * (-1 + 2) = 0.5.
        const float u = 2.0f * t - 1.0f;
        if (t < 0.5f)
            return 0.5f * std::sin(EasingConstants::kElasticFrequency * 2.0f * t) * std::exp2(10.0f * u);
        return 0.5f *
               (std::sin(-EasingConstants::kElasticFrequency * (u + 1.0f)) * std::exp2(-10.0f * u) + 2.0f);
    }
};

class Ease::BackInEasingFunction final : public EasingFormula<BackInEasingFunction> {
public:
    // Pulls back before moving forward: 0.5 gives -0.375, so a caller must accept results below 0.
    static float Evaluate(float t) { return BackShape(t); }
};

class Ease::BackOutEasingFunction final : public EasingFormula<BackOutEasingFunction> {
public:
    // BackIn turned half a turn, so it overshoots the end instead: 0.5 gives 1.375.
    static float Evaluate(float t) { return 1.0f - BackShape(1.0f - t); }
};

class Ease::BackInOutEasingFunction final : public EasingFormula<BackInOutEasingFunction> {
public:
    static float Evaluate(float t) {
        // A half-size BackIn, then a half-size BackOut: 0.25 gives -0.1875 and 0.75 gives 1.1875.
        if (t < 0.5f) return 0.5f * BackShape(2.0f * t);
        return 0.5f * (1.0f - BackShape(2.0f - 2.0f * t)) + 0.5f;
    }
};

class Ease::BounceInEasingFunction final : public EasingFormula<BounceInEasingFunction> {
public:
    // The bounce played backwards: at 0.5, BounceArcs gives 0.71875 and this gives 0.28125.
    static float Evaluate(float t) { return 1.0f - BounceArcs(1.0f - t); }
};

class Ease::BounceOutEasingFunction final : public EasingFormula<BounceOutEasingFunction> {
public:
    static float Evaluate(float t) { return BounceArcs(t); }
};

class Ease::BounceInOutEasingFunction final : public EasingFormula<BounceInOutEasingFunction> {
public:
    static float Evaluate(float t) {
        if (t < 0.5f) return 0.5f * (1.0f - BounceArcs(1.0f - 2.0f * t));
        // At the joint BounceArcs(0) is 0, so this half starts at exactly 0.5.
        return 0.5f * BounceArcs(2.0f * t - 1.0f) + 0.5f;
    }
};

// Calls visit(std::type_identity<Formula>{}) with the formula class of a built-in type (linear for a number
// outside the enum): code that steps many values of one type can then run with the formula inlined.
template <typename Visit>
[[gnu::always_inline]] inline decltype(auto) WithBuiltinFormula(Ease::Type type, Visit&& visit) {
    // Cases pass a type tag, not an object. The visitor must return the same type for every
    // formula, because decltype(auto) deduces a single return type. Without a default label, a
    // compiler can warn about an enumerator that has no case.
    switch (type) {
        case Ease::Type::Linear:
            return visit(std::type_identity<Ease::LinearEasingFunction>{});
        case Ease::Type::QuadIn:
            return visit(std::type_identity<Ease::QuadInEasingFunction>{});
        case Ease::Type::QuadOut:
            return visit(std::type_identity<Ease::QuadOutEasingFunction>{});
        case Ease::Type::QuadOutIn:
            return visit(std::type_identity<Ease::QuadOutInEasingFunction>{});
        case Ease::Type::CubicIn:
            return visit(std::type_identity<Ease::CubicInEasingFunction>{});
        case Ease::Type::CubicOut:
            return visit(std::type_identity<Ease::CubicOutEasingFunction>{});
        case Ease::Type::CubicInOut:
            return visit(std::type_identity<Ease::CubicInOutEasingFunction>{});
        case Ease::Type::QuartIn:
            return visit(std::type_identity<Ease::QuartInEasingFunction>{});
        case Ease::Type::QuartOut:
            return visit(std::type_identity<Ease::QuartOutEasingFunction>{});
        case Ease::Type::QuartInOut:
            return visit(std::type_identity<Ease::QuartInOutEasingFunction>{});
        case Ease::Type::QuintIn:
            return visit(std::type_identity<Ease::QuintInEasingFunction>{});
        case Ease::Type::QuintOut:
            return visit(std::type_identity<Ease::QuintOutEasingFunction>{});
        case Ease::Type::QuintInOut:
            return visit(std::type_identity<Ease::QuintInOutEasingFunction>{});
        case Ease::Type::SineIn:
            return visit(std::type_identity<Ease::SineInEasingFunction>{});
        case Ease::Type::SineOut:
            return visit(std::type_identity<Ease::SineOutEasingFunction>{});
        case Ease::Type::SineInOut:
            return visit(std::type_identity<Ease::SineInOutEasingFunction>{});
        case Ease::Type::CircIn:
            return visit(std::type_identity<Ease::CircInEasingFunction>{});
        case Ease::Type::CircOut:
            return visit(std::type_identity<Ease::CircOutEasingFunction>{});
        case Ease::Type::CircInOut:
            return visit(std::type_identity<Ease::CircInOutEasingFunction>{});
        case Ease::Type::ExpoIn:
            return visit(std::type_identity<Ease::ExpoInEasingFunction>{});
        case Ease::Type::ExpoOut:
            return visit(std::type_identity<Ease::ExpoOutEasingFunction>{});
        case Ease::Type::ExpoInOut:
            return visit(std::type_identity<Ease::ExpoInOutEasingFunction>{});
        case Ease::Type::ElasticIn:
            return visit(std::type_identity<Ease::ElasticInEasingFunction>{});
        case Ease::Type::ElasticOut:
            return visit(std::type_identity<Ease::ElasticOutEasingFunction>{});
        case Ease::Type::ElastinInOut:
            return visit(std::type_identity<Ease::ElastinInOutEasingFunction>{});
        case Ease::Type::BackIn:
            return visit(std::type_identity<Ease::BackInEasingFunction>{});
        case Ease::Type::BackOut:
            return visit(std::type_identity<Ease::BackOutEasingFunction>{});
        case Ease::Type::BackInOut:
            return visit(std::type_identity<Ease::BackInOutEasingFunction>{});
        case Ease::Type::BounceIn:
            return visit(std::type_identity<Ease::BounceInEasingFunction>{});
        case Ease::Type::BounceOut:
            return visit(std::type_identity<Ease::BounceOutEasingFunction>{});
        case Ease::Type::BounceInOut:
            return visit(std::type_identity<Ease::BounceInOutEasingFunction>{});
    }
    // Reached only by a number that matches no case; nothing is logged here, unlike in
    // Ease::GetFunction.
    return visit(std::type_identity<Ease::LinearEasingFunction>{});
}

// The formula of a built-in type with the formula inlined: for the tween runner, whose cases call their
// easing on every step (a switch the branch predictor learns beats an indirect call per case).
[[gnu::always_inline]] inline float InterpolateBuiltin(float t, Ease::Type type) {
    // The tag's nested type names the formula class; Evaluate is static, so no easing object is
    // made.
    return WithBuiltinFormula(type, [t](auto formula) { return decltype(formula)::type::Evaluate(t); });
}

}  // namespace Virelo
