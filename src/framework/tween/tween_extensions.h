// Null-safe operations on cases and groups that callers keep in fields.
#pragma once

#include <memory>
#include <span>

#include "framework/tween/tween_case_collection.h"
#include "framework/tween/tween_case_handle.h"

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
};

}  // namespace Virelo
