#include "engine/physics/contact_table.h"

#include <algorithm>

namespace Engine {
namespace {
// The lists hold a handful of entries, found in sweep order: insertion sort is the fastest choice.
void SortSmall(std::vector<ContactKey>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const ContactKey moving = keys[i];
        size_t j = i;
        while (j > 0 && moving < keys[j - 1]) {
            keys[j] = keys[j - 1];
            --j;
        }
        keys[j] = moving;
    }
}
}  // namespace

void ContactTable::Resize(size_t slots) {
    if (current_.size() >= slots) return;
    current_.resize(slots);
    next_.resize(slots);
}

void ContactTable::BeginStep() {
    for (auto& keys : next_)
        keys.clear();
}

void ContactTable::Add(ContactKey a, ContactKey b) {
    next_[a.slot].push_back(b);
    next_[b.slot].push_back(a);
}

void ContactTable::EndStep(std::vector<SlotPair>& begun, std::vector<SlotPair>& ended) {
    size_t listed = 0;
    for (uint32_t slot = 0; slot < next_.size(); ++slot) {
        std::vector<ContactKey>& now = next_[slot];
        const std::vector<ContactKey>& before = current_[slot];
        SortSmall(now);
        size_t i = 0;
        size_t j = 0;
        while (i < before.size() || j < now.size()) {
            if (j == now.size() || (i < before.size() && before[i] < now[j])) {
                if (before[i].slot > slot) ended.push_back(SlotPair{slot, before[i].slot});
                ++i;
            } else if (i == before.size() || now[j] < before[i]) {
                if (now[j].slot > slot) begun.push_back(SlotPair{slot, now[j].slot});
                ++j;
            } else {
                ++i;
                ++j;
            }
        }
        listed += now.size();
        current_[slot].swap(now);
    }
    pairCount_ = listed / 2;
}

void ContactTable::Remove(ContactKey self, std::vector<ContactKey>& others) {
    std::vector<ContactKey>& mine = current_[self.slot];
    for (const ContactKey& other : mine) {
        std::vector<ContactKey>& theirs = current_[other.slot];
        const auto found = std::lower_bound(theirs.begin(), theirs.end(), self);
        if (found != theirs.end() && *found == self) theirs.erase(found);
        others.push_back(other);
    }
    pairCount_ -= mine.size();
    mine.clear();
}

}  // namespace Engine
