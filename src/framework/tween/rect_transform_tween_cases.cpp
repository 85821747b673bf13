#include "framework/tween/rect_transform_tween_cases.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Virelo {
namespace {

using Rect = Engine::RectTransform;

template <typename Kind, typename Value>
TweenCaseHandle StartOn(Rect* rect, Value end, float duration, float delay, bool unscaled,
                        UpdateMethod method) {
    if (rect == nullptr) {
        Engine::Debug::LogError("[Tween] A rect transform tween was asked for without a rect transform");
        return {};
    }
    return Kind::Start(*rect, end, rect->gameObject(), duration, delay, unscaled, method);
}

Rect* RectOf(Engine::Graphic* graphic) {
    return graphic != nullptr ? graphic->rectTransform() : nullptr;
}

}  // namespace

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
    if (rect == nullptr) return StartOn<SizeScale>(rect, glm::vec2(0.0f), duration, delay, unscaled, method);
    return StartOn<SizeScale>(rect, rect->sizeDelta() * multiplier, duration, delay, unscaled, method);
}

TweenCaseHandle RectTransformTweenCases::SizeTo(Rect* rect, glm::vec2 size, float duration, float delay,
                                                bool unscaled, UpdateMethod method) {
    return StartOn<SizeScale>(rect, size, duration, delay, unscaled, method);
}

}  // namespace Virelo
