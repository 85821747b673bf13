/*
 * Keeps the components that take frame hooks sorted while letting a pass add and remove them
 * freely. The shared state is each component's updateIndex_: -1 means absent, -2 pending, and zero
 * or more is its slot in entries_. Add and Remove leave other slots where they are; Compact later
 * merges and renumbers.
 */
#include "engine/core/behaviour_list.h"

#include <algorithm>
#include <iterator>

#include "engine/core/component.h"

namespace Engine {

bool BehaviourList::RunsBefore(const Component* a, const Component* b) {
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->serial_ < b->serial_;
}

void BehaviourList::Add(Component* component) {
    if (component->updateIndex_ != -1 || !component->ReceivesFrameHooks()) return;
    component->updateIndex_ = -2;  // pending
    pending_.push_back(component);
}

void BehaviourList::Remove(Component* component) {
    const int index = component->updateIndex_;
    if (index == -1) return;
    component->updateIndex_ = -1;
    if (index == -2) {
        pending_.erase(std::remove(pending_.begin(), pending_.end(), component), pending_.end());
        return;
    }
    // Nulled, not erased, so the slots recorded in other components stay right.
    entries_[static_cast<size_t>(index)] = nullptr;
    hasHoles_ = true;
}

void BehaviourList::Compact() {
    if (!hasHoles_ && pending_.empty()) return;
    if (hasHoles_) {
        // Holes must go before the merge, because RunsBefore dereferences both arguments.
        entries_.erase(std::remove(entries_.begin(), entries_.end(), nullptr), entries_.end());
        hasHoles_ = false;
    }
    if (!pending_.empty()) {
        std::sort(pending_.begin(), pending_.end(), RunsBefore);
        scratch_.clear();
        scratch_.reserve(entries_.size() + pending_.size());
        std::merge(entries_.begin(), entries_.end(), pending_.begin(), pending_.end(),
                   std::back_inserter(scratch_), RunsBefore);
        entries_.swap(scratch_);
        pending_.clear();
    }
    // Merging shifts slots: a pending order 3 between orders 0 and 5 moves the 5 from slot 1 to 2.
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i]->updateIndex_ = static_cast<int>(i);
}

void BehaviourList::Clear() {
    for (Component* c : entries_) {
        if (c != nullptr) c->updateIndex_ = -1;
    }
    for (Component* c : pending_)
        c->updateIndex_ = -1;
    entries_.clear();
    pending_.clear();
    hasHoles_ = false;
}

}  // namespace Engine
