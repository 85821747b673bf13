// Null-safe operations on cases and groups that callers keep in fields.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <span>

#include "framework/tween/tween_case_collection.h"
#include "framework/tween/tween_case_handle.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Virelo {

class TweenExtensions {
public:
    static bool IsActive(const TweenCaseHandle& tweenCase) { return tweenCase.isActive(); }
    // Kills an active case; false for none or an inactive one.
    static bool KillIfActive(TweenCaseHandle& tweenCase);
    static void KillAllActive(std::span<TweenCaseHandle> cases);
    // Kills a group some of whose cases have not completed; false for none or a completed group.
    static bool KillGroupIfRunning(const std::shared_ptr<TweenCaseCollection>& group);
    static bool CompleteIfActive(TweenCaseHandle& tweenCase);
    static void CompleteIfActive(std::span<TweenCaseHandle> cases);

    // Scrolls the view's content so the item (its world position raised by half the viewport's height
    // plus the item's height) comes into view.
    static TweenCaseHandle ScrollToItem(Engine::ScrollRect* scrollView, Engine::RectTransform* item,
                                        float duration, float xOffset = 0.0f, float yOffset = 0.0f);
    // Moves the content so the world point, taken in the viewport's space, lands at the offsets, on the
    // axes the view scrolls (0 on the others).
    static TweenCaseHandle ScrollToPoint(Engine::ScrollRect* scrollView, glm::vec3 worldPoint, float duration,
                                         float xOffset = 0.0f, float yOffset = 0.0f);
};

}  // namespace Virelo
