/*
 * Keeps a list of delayed calls by method name and makes those that have come due. Invoke appends
 * an entry stamped with the current frame and a due point in scaled time, the cancel methods only
 * mark entries, and Run makes the due calls in list order and then erases what is marked. Pointer
 * and id together tie an entry to its target.
 */
#include "engine/core/invoke_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace Engine {
namespace {
constexpr double kTimeTolerance = 1e-9;
}

void InvokeScheduler::Invoke(Component* target, std::string_view method, double delay, double repeatRate) {
    if (!Object::IsAlive(target)) return;
    if (!target->HasInvokable(method)) {
        Debug::LogErrorf("Trying to Invoke method: {}.{} couldn't be called.", target->ClassName(), method);
        return;
    }
    const TimeState& time = World::Current().time();
    const double safeDelay = delay > 0.0 ? delay : 0.0;  // NaN and negative delays run next frame
    entries_.push_back(Entry{target, target->Id(), std::string(method), time.scaledTime + safeDelay,
                             repeatRate, time.frameCount, false});
}

// Marks instead of erasing, because a call made by Run may cancel while Run is still walking
// entries_ by index.
void InvokeScheduler::Cancel(const Component* target, std::string_view method) {
    for (Entry& entry : entries_) {
        if (entry.target == target && entry.method == method) entry.cancelled = true;
    }
}

void InvokeScheduler::CancelAll(const Component* target) {
    for (Entry& entry : entries_) {
        if (entry.target == target) entry.cancelled = true;
    }
}

bool InvokeScheduler::IsInvoking(const Component* target, std::string_view method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.target == target && e.method == method;
    });
}

bool InvokeScheduler::IsInvoking(const Component* target) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.target == target; });
}

void InvokeScheduler::Run() {
    if (entries_.empty()) return;
    const TimeState& time = World::Current().time();
    // A call may invoke or cancel; walk by index with the size re-read, then fold out what is done.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // An entry made in frame 10 is first looked at in frame 11, even with no delay; this also
        // holds back entries that a call appends during this walk.
        if (entries_[i].cancelled || entries_[i].madeInFrame >= time.frameCount) continue;
        if (time.scaledTime + kTimeTolerance < entries_[i].due) continue;
        // The stored pointer is only compared here, so a target that is already destroyed is never
        // dereferenced.
        if (Object::Resolve(entries_[i].targetId) != entries_[i].target) {
            entries_[i].cancelled = true;
            continue;
        }
        Component* target = entries_[i].target;
        // Copied out because the call may append to entries_, and a reallocation would leave
        // references into it dangling.
        const std::string method = entries_[i].method;
        if (entries_[i].repeatRate > 0.0) {
            // Counts from the due point, not from now, so lateness does not add up: due 2.0 at
            // rate 0.5, run at 2.1, is next due at 2.5. Done before the call, so that a cancel
            // from inside it sticks.
            entries_[i].due += entries_[i].repeatRate;
        } else {
            entries_[i].cancelled = true;
        }
        World::Guarded(target, method, [&] { target->CallInvokable(method); });
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
        entries_.end());
}

}  // namespace Engine
