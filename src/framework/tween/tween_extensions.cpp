#include "framework/tween/tween_extensions.h"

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

}  // namespace Virelo
