#include "engine/physics/contact_table.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr size_t kInterleave = 16;

// Pairs arrive in either order at random; min and max compile to conditional moves, not a branch.
uint64_t KeyOf(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}
uint32_t Low(uint64_t key) {
    return static_cast<uint32_t>(key >> 32);
}
uint32_t High(uint64_t key) {
    return static_cast<uint32_t>(key);
}

}  // namespace

void ContactTable::Step(const std::vector<SlotPair>& pairs, size_t slotCount, std::vector<SlotPair>& begun,
                        std::vector<SlotPair>& ended) {
    // Radix sort, two stable counting passes: by higher slot, then by lower slot. No comparisons, so no
    // branches for a predictor to miss. One pass builds the keys and counts both halves.
    const size_t count = pairs.size();
    sorting_.resize(count);
    next_.resize(count);
    highStarts_.assign(slotCount + 1, 0);
    lowStarts_.assign(slotCount + 1, 0);
    for (size_t k = 0; k < count; ++k) {
        const uint64_t key = KeyOf(pairs[k].a, pairs[k].b);
        sorting_[k] = key;
        ++highStarts_[High(key) + 1];
        ++lowStarts_[Low(key) + 1];
    }
    for (size_t s = 0; s < slotCount; ++s) {
        highStarts_[s + 1] += highStarts_[s];
        lowStarts_[s + 1] += lowStarts_[s];
    }
    // The pairs arrive grouped by collider (the broadphase finds each one's partners together), so
    // neighbouring keys often share their higher slot, and placing them in turn would make each placement
    // wait for the counter the one before it wrote. Taking them in an interleaved order keeps neighbours
    // apart. The keys are unique, so the first pass may take them in any order; only the second must keep
    // the order the first one left.
    for (size_t first = 0; first < kInterleave; ++first) {
        for (size_t k = first; k < count; k += kInterleave) {
            const uint64_t key = sorting_[k];
            next_[highStarts_[High(key)]++] = key;
        }
    }
    for (const uint64_t key : next_)
        sorting_[lowStarts_[Low(key)]++] = key;
    next_.swap(sorting_);

    // Between two steps most contacts persist, so "same key" is the branch almost always taken.
    const size_t before = current_.size();
    const size_t after = next_.size();
    size_t i = 0;
    size_t j = 0;
    while (i < before && j < after) {
        const uint64_t old = current_[i];
        const uint64_t now = next_[j];
        if (old == now) {
            ++i;
            ++j;
        } else if (old < now) {
            if (!dead_[i]) ended.push_back(SlotPair{Low(old), High(old)});
            ++i;
        } else {
            begun.push_back(SlotPair{Low(now), High(now)});
            ++j;
        }
    }
    for (; i < before; ++i) {
        if (!dead_[i]) ended.push_back(SlotPair{Low(current_[i]), High(current_[i])});
    }
    for (; j < after; ++j)
        begun.push_back(SlotPair{Low(next_[j]), High(next_[j])});

    std::swap(current_, next_);
    dead_.assign(current_.size(), 0);
    pairCount_ = current_.size();
}

bool ContactTable::Remove(uint32_t slot, std::vector<uint32_t>& others) {
    const auto runStart = [](uint32_t s) { return static_cast<uint64_t>(s) << 32; };
    const auto first = std::lower_bound(current_.begin(), current_.end(), runStart(slot));
    const auto last = std::lower_bound(first, current_.end(), runStart(slot + 1));
    const auto firstIndex = static_cast<size_t>(first - current_.begin());
    const auto lastIndex = static_cast<size_t>(last - current_.begin());
    size_t removed = 0;
    // Lower partners first (only runs before this slot's own can hold it), then this slot's own run of
    // higher partners: the other sides come out in ascending order.
    for (size_t index = 0; index < firstIndex; ++index) {
        if (High(current_[index]) != slot || dead_[index]) continue;
        dead_[index] = 1;
        others.push_back(Low(current_[index]));
        ++removed;
    }
    for (size_t index = firstIndex; index < lastIndex; ++index) {
        if (dead_[index]) continue;
        dead_[index] = 1;
        others.push_back(High(current_[index]));
        ++removed;
    }
    pairCount_ -= removed;
    return removed > 0;
}

void ContactTable::ContactsOf(uint32_t slot, std::vector<uint32_t>& out) const {
    for (size_t index = 0; index < current_.size(); ++index) {
        if (dead_[index]) continue;
        if (Low(current_[index]) == slot) out.push_back(High(current_[index]));
        if (High(current_[index]) == slot) out.push_back(Low(current_[index]));
    }
}

}  // namespace Engine
