/*
 * Step code of the system cases that count frames, blend a colour or wait for a background
 * operation.
 */
#include "framework/tween/system_tween_cases.h"

#include "engine/core/async_operation.h"

namespace Virelo {

void SystemTweenCases::NextFrame::Invoke(float) {
    // With frames at 3, two steps return here and the third completes; 1 or less completes on the
    // first step.
    if (frames-- > 1) return;
    Resume();
    Complete();
}

void SystemTweenCases::ColorCase::Invoke(float) {
    float eased = 0.0f;
    if (!EasedState(eased) || !callback) return;
    callback(Engine::Color{from.r + (to.r - from.r) * eased, from.g + (to.g - from.g) * eased,
                           from.b + (to.b - from.b) * eased, from.a + (to.a - from.a) * eased});
}

float SystemTweenCases::AsyncOperationTweenCase::Progress() const {
    // Without an operation the progress stays 0, so Invoke never completes the case.
    return operation != nullptr ? operation->progress() : 0.0f;
}

void SystemTweenCases::AsyncOperationTweenCase::Invoke(float) {
    if (Progress() < 1.0f) return;
    Resume();
    Complete();
}

}  // namespace Virelo
