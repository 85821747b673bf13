// Which collider slots overlap, as of the last step, and what changed since the step before.
//
// Each contact is one key, (lower slot << 32) | higher slot; the step's keys are kept sorted, which groups
// every collider's higher-numbered partners in one run, in slot order. A step hands over its overlapping
// pairs in any order; a radix sort (two counting passes, by higher then by lower slot, counted together)
// orders them, and a single merge against last step's keys yields the pairs that began and ended, in key
// order, so the events are deterministic.
//
// A collider leaving between steps ends its contacts at once: its keys are marked dead (a flag beside each
// key) and the next merge drops them without reporting them again. A slot with dead keys must not be handed
// to a new collider before that merge, or the new tenant's contacts would meet the old tenant's keys; the
// physics world holds such slots back until the step after (Remove says when).
//
// All arrays keep their capacity, so the steady state allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/sweep_and_prune.h"

namespace Engine {

class ContactTable {
public:
    // pairs: this step's overlapping pairs, in any order, each once. Appends the pairs that began and ended
    // since the last step (lower slot first); this step's contacts become current.
    void Step(const std::vector<SlotPair>& pairs, size_t slotCount, std::vector<SlotPair>& begun,
              std::vector<SlotPair>& ended);
    // Ends every current contact of this slot; appends the other sides, in ascending order. True when it
    // had any (and so the slot must wait for the next step before reuse).
    bool Remove(uint32_t slot, std::vector<uint32_t>& others);
    // Appends the slots currently in contact with this one.
    void ContactsOf(uint32_t slot, std::vector<uint32_t>& out) const;
    size_t PairCount() const { return pairCount_; }

private:
    std::vector<uint64_t> current_;
    std::vector<uint8_t> dead_;  // beside current_
    std::vector<uint64_t> next_;
    std::vector<uint64_t> sorting_;     // radix sort scratch
    std::vector<uint32_t> highStarts_;  // counting sort scratch, one per slot and one more
    std::vector<uint32_t> lowStarts_;
    size_t pairCount_ = 0;
};

}  // namespace Engine
