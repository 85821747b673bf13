// A group of cases with an all-completed callback: it runs once, from the completion of the last member,
// when every member has completed. A member killed or dropped before completing keeps the group from ever
// calling back. Groups are shared (Tween::BeginGroup hands one out); members refer to it weakly, so a
// group nobody keeps costs its members nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/tween/tween_case_handle.h"

namespace Virelo {

class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    // Subscribes the group's check to the case's completion, then keeps the case. An empty handle is
    // left out.
    void Add(TweenCaseHandle tweenCase);
    // Adds to the group, or to a new one when there is none; returns the group.
    static std::shared_ptr<TweenCaseCollection> AddTo(std::shared_ptr<TweenCaseCollection> group,
                                                      TweenCaseHandle tweenCase);
    void OnComplete(std::function<void()> callback);
    // Every member completed (an empty group counts as completed).
    bool IsCompleted() const;
    void CheckCompleted();
    void Kill();
    void Complete();
    const std::vector<TweenCaseHandle>& cases() const { return cases_; }

private:
    std::vector<TweenCaseHandle> cases_;
    std::vector<std::function<void()>> completed_;
};

}  // namespace Virelo
