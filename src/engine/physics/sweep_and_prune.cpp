#include "engine/physics/sweep_and_prune.h"

#include <algorithm>

namespace Engine {
namespace {
// A new axis must spread this much more than the current one: two similar spreads would otherwise make the
// axis flip back and forth, each flip costing a full sort.
constexpr float kAxisHysteresis = 1.25f;
// Beyond this many new entries in one step a full sort beats inserting each one.
constexpr size_t kInsertionLimit = 32;
}  // namespace

void SweepAndPrune::Insert(uint32_t slot, uint32_t generation) {
    inserted_.push_back(Entry{glm::vec3(0.0f), glm::vec3(0.0f), slot, generation, 0, 0});
}

void SweepAndPrune::Update(const std::vector<Proxy>& proxies) {
    const size_t fresh = inserted_.size();
    entries_.insert(entries_.end(), inserted_.begin(), inserted_.end());
    inserted_.clear();

    // One pass: drop dead entries, copy fresh bounds, accumulate the centers' spread.
    glm::vec3 sum(0.0f);
    glm::vec3 sumSquares(0.0f);
    size_t kept = 0;
    for (const Entry& entry : entries_) {
        const Proxy& proxy = proxies[entry.slot];
        if (!(proxy.flags & kLive) || proxy.generation != entry.generation) continue;
        Entry& out = entries_[kept++];
        out = entry;
        out.min = proxy.bounds.min;
        out.max = proxy.bounds.max;
        out.layer = proxy.layer;
        out.flags = proxy.flags;
        const glm::vec3 center = proxy.bounds.Center();
        sum += center;
        sumSquares += center * center;
    }
    entries_.resize(kept);
    if (kept > 0) {
        const glm::vec3 mean = sum / static_cast<float>(kept);
        spread_ = sumSquares / static_cast<float>(kept) - mean * mean;
    }
    const int previousAxis = axis_;
    ChooseAxis();
    Sort(axis_ != previousAxis || fresh > kInsertionLimit);
}

void SweepAndPrune::ChooseAxis() {
    int best = axis_;
    for (int i = 0; i < 3; ++i) {
        if (spread_[i] > spread_[best]) best = i;
    }
    if (best != axis_ && spread_[best] > spread_[axis_] * kAxisHysteresis) axis_ = best;
}

void SweepAndPrune::Sort(bool fromScratch) {
    const int axis = axis_;
    const auto before = [axis](const Entry& a, const Entry& b) { return a.min[axis] < b.min[axis]; };
    if (fromScratch) {
        std::sort(entries_.begin(), entries_.end(), before);
        return;
    }
    for (size_t i = 1; i < entries_.size(); ++i) {
        if (!before(entries_[i], entries_[i - 1])) continue;
        const Entry moving = entries_[i];
        size_t j = i;
        do {
            entries_[j] = entries_[j - 1];
            --j;
        } while (j > 0 && before(moving, entries_[j - 1]));
        entries_[j] = moving;
    }
}

void SweepAndPrune::FindPairs(const std::array<uint32_t, 32>& interacts, std::vector<SlotPair>& out) const {
    const int axis = axis_;
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry& a = entries_[i];
        if (a.flags & kInert) continue;
        const float reach = a.max[axis];
        const uint32_t partners = interacts[a.layer];
        for (size_t j = i + 1; j < count; ++j) {
            const Entry& b = entries_[j];
            if (b.min[axis] > reach) break;
            if (!((a.flags | b.flags) & kTrigger) || (b.flags & kInert)) continue;
            if (!((partners >> b.layer) & 1u)) continue;
            if (a.min[u] > b.max[u] || b.min[u] > a.max[u] || a.min[v] > b.max[v] || b.min[v] > a.max[v])
                continue;
            out.push_back(SlotPair{a.slot, b.slot});
        }
    }
}

}  // namespace Engine
