/*
 * Builds and starts the rect transform cases, and holds the step code of the two that are more
 * than a plain blend. Position and size tweens go through StartOn, while the shake and the curved
 * move fill their cases by hand because they carry extra fields. Overloads that take a graphic
 * first turn it into its rect transform. Every path checks for a null rect before it is used.
 */
#include "framework/tween/rect_transform_tween_cases.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"

namespace Virelo {
namespace {

using Rect = Engine::RectTransform;

bool Refused(const Rect* rect) {
    return MissingTweenTarget(rect, "[Tween] A rect transform tween was asked for without a rect transform");
}

// Callers name only Kind; Value is deduced from the end value. The null check must come before the
// call below, which dereferences the rect for its arguments.
template <typename Kind, typename Value>
TweenCaseHandle StartOn(Rect* rect, Value end, float duration, float delay, bool unscaled,
                        UpdateMethod method) {
    if (Refused(rect)) return {};
    return Kind::Start(*rect, end, rect->gameObject(), duration, delay, unscaled, method);
}

// A null graphic becomes a null rect, so it is refused by the same check and with the same message
// as a missing rect.
Rect* RectOf(Engine::Graphic* graphic) {
    return graphic != nullptr ? graphic->rectTransform() : nullptr;
}

}  // namespace

void RectTransformTweenCases::Shake::Invoke(float) {
    float eased = 0.0f;
    // Each step is placed from rest and not from the last position, so the offsets never add up to
    // a drift. The reach follows the eased state: with magnitude 10 and an eased state of 0.5 the
    // rect lies at most 5 from rest.
    if (EasedState(eased))
        target->SetAnchoredPosition(rest + Engine::PlatformServices::Random().InsideUnitCircle() * magnitude *
                                               eased);
}

void RectTransformTweenCases::AnchoredPositionWithVerticalOffset::Invoke(float) {
    float eased = 0.0f;
    if (!EasedState(eased)) return;
    const float x = TweenLerp(startValue.x, endValue.x, eased);
    // The curve scales the end height, and the result is then blended in from the start height.
    // With start 10, end 100, a curve value of 1.2 and an eased state of 0.5, y is 10 + (120 - 10)
    // * 0.5 = 65. A curve that ends at 1 meets the end value without a jump.
    const float y = startValue.y + (endValue.y * curve.Evaluate(state()) - startValue.y) * eased;
    target->SetAnchoredPosition({x, y});
}

TweenCaseHandle RectTransformTweenCases::ShakeAround(Rect* rect, float magnitude, float duration, float delay,
                                                     bool unscaled, UpdateMethod method) {
    if (Refused(rect)) return {};
    Shake* made = Shake::Make();
    made->target = rect;
    // The position at the call becomes the centre of the shake. A second shake started while one
    // is running takes a displaced position as its rest, and ends there.
    made->rest = rect->anchoredPosition();
    made->magnitude = magnitude;
    made->Configure(rect->gameObject(), duration, delay, unscaled, method);
    return made->StartTween();
}

TweenCaseHandle RectTransformTweenCases::AnchoredPositionTo(Rect* rect, glm::vec2 position,
                                                            const Engine::AnimationCurve& curve,
                                                            float duration, float delay, bool unscaled,
                                                            UpdateMethod method) {
    if (Refused(rect)) return {};
    AnchoredPositionWithVerticalOffset* made = AnchoredPositionWithVerticalOffset::Make();
    made->target = rect;
    // Taken at the call, before any delay has passed.
    made->startValue = rect->anchoredPosition();
    made->endValue = position;
    made->curve = curve;
    made->Configure(rect->gameObject(), duration, delay, unscaled, method);
    return made->StartTween();
}

TweenCaseHandle RectTransformTweenCases::AnchoredPositionTo(Rect* rect, glm::vec2 position, float duration,
                                                            float delay, bool unscaled, UpdateMethod method) {
    return StartOn<AnchoredPosition>(rect, position, duration, delay, unscaled, method);
}

TweenCaseHandle RectTransformTweenCases::AnchoredPositionTo(Engine::Graphic* graphic, glm::vec2 position,
                                                            float duration, float delay, bool unscaled,
                                                            UpdateMethod method) {
    return AnchoredPositionTo(RectOf(graphic), position, duration, delay, unscaled, method);
}

TweenCaseHandle RectTransformTweenCases::AnchoredPosition3DTo(Rect* rect, glm::vec3 position, float duration,
                                                              float delay, bool unscaled,
                                                              UpdateMethod method) {
    return StartOn<AnchoredPosition3D>(rect, position, duration, delay, unscaled, method);
}

TweenCaseHandle RectTransformTweenCases::AnchoredPosition3DTo(Engine::Graphic* graphic, glm::vec3 position,
                                                              float duration, float delay, bool unscaled,
                                                              UpdateMethod method) {
    return AnchoredPosition3DTo(RectOf(graphic), position, duration, delay, unscaled, method);
}

TweenCaseHandle RectTransformTweenCases::SizeScaleTo(Rect* rect, float multiplier, float duration,
                                                     float delay, bool unscaled, UpdateMethod method) {
    // This check is needed although StartOn repeats it, because sizeDelta() is read to build the
    // argument. The product is fixed at the call: 100 x 40 with a multiplier of 1.5 goes to 150 x
    // 60.
    if (Refused(rect)) return {};
    return StartOn<SizeScale>(rect, rect->sizeDelta() * multiplier, duration, delay, unscaled, method);
}

TweenCaseHandle RectTransformTweenCases::SizeTo(Rect* rect, glm::vec2 size, float duration, float delay,
                                                bool unscaled, UpdateMethod method) {
    return StartOn<SizeScale>(rect, size, duration, delay, unscaled, method);
}

}  // namespace Virelo
