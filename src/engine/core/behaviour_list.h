// The live components that receive the per-frame hooks (those that ask for none are never added), kept in
// execution order (order, then creation serial) in one contiguous array so a pass is a tight loop. Removal
// during a pass leaves a hole (null); additions wait in a pending list. Both are folded in by Compact(),
// which runs between passes.
#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

class BehaviourList {
public:
    void Add(Component* component);
    void Remove(Component* component);
    // Folds pending additions in and closes holes; cheap when nothing changed.
    void Compact();

    const std::vector<Component*>& Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }
    Component* At(size_t index) const { return entries_[index]; }
    void Clear();

    // Execution order: order, then creation serial.
    static bool RunsBefore(const Component* a, const Component* b);

private:
    std::vector<Component*> entries_;
    std::vector<Component*> pending_;
    std::vector<Component*> scratch_;
    bool hasHoles_ = false;
};

}  // namespace Engine
