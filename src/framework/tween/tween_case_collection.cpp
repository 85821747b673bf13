/*
 * Collects tween cases and reports when the whole set is done. Each added case carries a listener
 * that leads back to CheckCompleted, which runs the stored callbacks once no member is left
 * uncompleted. Kill and Complete are passed on to the members.
 */
#include "framework/tween/tween_case_collection.h"

#include <algorithm>

namespace Virelo {

void TweenCaseCollection::Add(TweenCaseHandle tweenCase) {
    if (!tweenCase) return;
    std::weak_ptr<TweenCaseCollection> group = weak_from_this();
    // The listener holds the group weakly: the group keeps the handles, so a strong pointer here
    // could tie group and case in a cycle.
    tweenCase.OnComplete([group] {
        if (auto live = group.lock()) live->CheckCompleted();
    });
    cases_.push_back(std::move(tweenCase));
}

std::shared_ptr<TweenCaseCollection> TweenCaseCollection::AddTo(std::shared_ptr<TweenCaseCollection> group,
                                                                TweenCaseHandle tweenCase) {
    if (group == nullptr) group = std::make_shared<TweenCaseCollection>();
    group->Add(std::move(tweenCase));
    return group;
}

void TweenCaseCollection::OnComplete(std::function<void()> callback) {
    if (callback) completed_.push_back(std::move(callback));
}

bool TweenCaseCollection::IsCompleted() const {
    return std::all_of(cases_.begin(), cases_.end(),
                       [](const TweenCaseHandle& c) { return c.isCompleted(); });
}

void TweenCaseCollection::CheckCompleted() {
    // With three members, the first two completions stop here and the third goes on.
    if (!IsCompleted()) return;
    // A copy: a callback may add callbacks or drop the group.
    const std::vector<std::function<void()>> callbacks = completed_;
    for (const auto& callback : callbacks)
        callback();
}

void TweenCaseCollection::Kill() {
    for (TweenCaseHandle& tweenCase : cases_)
        tweenCase.Kill();
}

void TweenCaseCollection::Complete() {
    for (TweenCaseHandle& tweenCase : cases_)
        tweenCase.Complete();
}

}  // namespace Virelo
