// Easing: a tween's progress (0 at the start, 1 at the end) goes in, the eased fraction comes out. The 31
// built-in functions are selected by Ease::Type and live in a table built on first use; the same object is
// returned for every request of a type, so tween cases share them (they are stateless). Inputs are not
// clamped: a tween's last step may pass a little more than 1 and the formulas then extrapolate.
// Custom easings are authored curves registered by name at start-up and looked up by the key hash of
// their name; a lookup that finds nothing logs an error and yields the default curve (an ease-in-out), so
// the tween still runs. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Virelo {

class CustomEasingFunction;

class Ease {
public:
    // Stored in authored data by number: the order and the spelling are fixed.
    enum class Type : int {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };
    static constexpr int kTypeCount = 31;

    class IEasingFunction {
    public:
        virtual ~IEasingFunction() = default;
        virtual float Interpolate(float t) const = 0;
    };

    // One class per type; defined in builtin_easing_functions.h.
    class LinearEasingFunction;
    class QuadInEasingFunction;
    class QuadOutEasingFunction;
    class QuadOutInEasingFunction;
    class CubicInEasingFunction;
    class CubicOutEasingFunction;
    class CubicInOutEasingFunction;
    class QuartInEasingFunction;
    class QuartOutEasingFunction;
    class QuartInOutEasingFunction;
    class QuintInEasingFunction;
    class QuintOutEasingFunction;
    class QuintInOutEasingFunction;
    class SineInEasingFunction;
    class SineOutEasingFunction;
    class SineInOutEasingFunction;
    class CircInEasingFunction;
    class CircOutEasingFunction;
    class CircInOutEasingFunction;
    class ExpoInEasingFunction;
    class ExpoOutEasingFunction;
    class ExpoInOutEasingFunction;
    class ElasticInEasingFunction;
    class ElasticOutEasingFunction;
    class ElastinInOutEasingFunction;
    class BackInEasingFunction;
    class BackOutEasingFunction;
    class BackInOutEasingFunction;
    class BounceInEasingFunction;
    class BounceOutEasingFunction;
    class BounceInOutEasingFunction;

    // The table entry of the type. A number outside the enum (bad authored data) logs an error and gives
    // the linear function.
    static const IEasingFunction& GetFunction(Type type);
    // The same result as GetFunction(type).Interpolate(t). Inline, because tweens call it for every case
    // on every frame.
    static float Interpolate(float t, Type type);

    // Replaces the registry with these easings (the first of two alike-named ones wins) and makes the
    // default curve. Called once at start-up by the tween runner's init.
    static void RegisterCustomEasings(const std::vector<CustomEasingFunction>& easings);
    // Shared ownership: a tween holding an easing keeps it valid even if the registry is replaced.
    static std::shared_ptr<const CustomEasingFunction> GetCustomEasing(std::string_view name);
    static std::shared_ptr<const CustomEasingFunction> GetCustomEasing(int32_t hash);

private:
    using Formula = float (*)(float);
    // The formulas in type order, so Interpolate is one bounds check and one call.
    static const std::array<Formula, kTypeCount> formulas_;
    static float InterpolateUnknownType(float t, Type type);
};

inline float Ease::Interpolate(float t, Type type) {
    const auto number = static_cast<unsigned>(type);
    if (number >= static_cast<unsigned>(kTypeCount)) return InterpolateUnknownType(t, type);
    return formulas_[number](t);
}

}  // namespace Virelo
