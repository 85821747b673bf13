/*
 * Guards kill and complete calls on handles and groups, and turns scroll requests into
 * anchored-position tweens. ScrollToItem only works out a world point; ScrollToPoint converts it
 * to viewport space and starts the tween. A missing scroll object is logged and yields an inert
 * handle.
 */
#include "framework/tween/tween_extensions.h"

#include "engine/log/debug.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/tween/rect_transform_tween_cases.h"

namespace Virelo {

bool TweenExtensions::KillIfActive(TweenCaseHandle& tweenCase) {
    if (!tweenCase.isActive()) return false;
    tweenCase.Kill();
    return true;
}

void TweenExtensions::KillAllActive(std::span<TweenCaseHandle> cases) {
    for (TweenCaseHandle& tweenCase : cases)
        KillIfActive(tweenCase);
}

bool TweenExtensions::KillGroupIfRunning(const std::shared_ptr<TweenCaseCollection>& group) {
    // An empty group counts as completed, so it gives false here too.
    if (group == nullptr || group->IsCompleted()) return false;
    group->Kill();
    return true;
}

bool TweenExtensions::CompleteIfActive(TweenCaseHandle& tweenCase) {
    if (!tweenCase || tweenCase.isCompleted()) return false;
    tweenCase.Complete();
    return true;
}

void TweenExtensions::CompleteIfActive(std::span<TweenCaseHandle> cases) {
    for (TweenCaseHandle& tweenCase : cases) {
        if (tweenCase.isActive()) tweenCase.Complete();
    }
}

TweenCaseHandle TweenExtensions::ScrollToItem(Engine::ScrollRect* scrollView, Engine::RectTransform* item,
                                              float duration, float xOffset, float yOffset) {
    if (scrollView == nullptr || item == nullptr || scrollView->viewport == nullptr) {
        Engine::Debug::LogError("[Tween] ScrollToItem needs a scroll view with a viewport and an item");
        return {};
    }
    // For a viewport 400 high and an item 60 high, the point lies 400 * 0.5 + 60 = 260 along the
    // item's up axis.
    const float lift = scrollView->viewport->rect().height * 0.5f + item->rect().height;
    return ScrollToPoint(scrollView, item->position() + item->up() * lift, duration, xOffset, yOffset);
}

TweenCaseHandle TweenExtensions::ScrollToPoint(Engine::ScrollRect* scrollView, glm::vec3 worldPoint,
                                               float duration, float xOffset, float yOffset) {
    if (scrollView == nullptr || scrollView->viewport == nullptr || scrollView->content == nullptr) {
        Engine::Debug::LogError("[Tween] ScrollToPoint needs a scroll view with a viewport and content");
        return {};
    }
    Engine::RectTransform* viewport = scrollView->viewport;
    const glm::vec3 c = viewport->InverseTransformPoint(scrollView->content->position());
    const glm::vec3 p = viewport->InverseTransformPoint(worldPoint);
    // Both points are in viewport space, so they can be subtracted directly. With c.y = 100, p.y =
    // -150 and yOffset = 10, y becomes 100 - (-140) = 240. An axis that does not scroll is tweened
    // to 0, not left where it is.
    const glm::vec2 target(scrollView->horizontal ? c.x - (p.x + xOffset) : 0.0f,
                           scrollView->vertical ? c.y - (p.y + yOffset) : 0.0f);
    return RectTransformTweenCases::AnchoredPositionTo(scrollView->content, target, duration);
}

}  // namespace Virelo
