// Who overlaps whom, per collider slot: last step's contacts and this step's, each a small array sorted by
// (other slot, other generation). A step fills the new arrays, sorts them, and one merge per slot against
// the old ones yields the pairs that began and ended, each pair reported once (from its lower slot), in
// slot order, so the events are deterministic. Both sides of a contact are always listed, which makes
// removing a collider (its contacts end at once) proportional to its own contact count.
//
// The arrays are kept and reused from step to step, so the steady state allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/sweep_and_prune.h"

namespace Engine {

struct ContactKey {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const ContactKey&) const = default;
    bool operator<(const ContactKey& other) const {
        return slot != other.slot ? slot < other.slot : generation < other.generation;
    }
};

class ContactTable {
public:
    void Resize(size_t slots);
    void BeginStep();
    void Add(ContactKey a, ContactKey b);
    // Appends the pairs that began and ended since the last step, and makes this step's contacts current.
    void EndStep(std::vector<SlotPair>& begun, std::vector<SlotPair>& ended);
    // Ends every current contact of this collider; appends the other sides.
    void Remove(ContactKey self, std::vector<ContactKey>& others);

    const std::vector<ContactKey>& ContactsOf(uint32_t slot) const { return current_[slot]; }
    size_t PairCount() const { return pairCount_; }

private:
    std::vector<std::vector<ContactKey>> current_;
    std::vector<std::vector<ContactKey>> next_;
    size_t pairCount_ = 0;
};

}  // namespace Engine
