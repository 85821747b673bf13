#include "engine/physics/sweep_and_prune.h"

#include <algorithm>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {
namespace {
// A new axis must spread this much more than the current one: two similar spreads would otherwise make the
// axis flip back and forth, each flip costing a full sort.
constexpr float kAxisHysteresis = 1.25f;
// Beyond this many new entries in one step a full sort beats inserting each one.
constexpr size_t kInsertionLimit = 32;

// Four-wide vectors in the compiler's portable vector extension (SSE on x86-64, NEON on ARM).
constexpr uint32_t kLanes = 4;
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));
using UInt4 = uint32_t __attribute__((vector_size(16)));

// Left-packing four lanes' pairs by mask: for each mask, the lanes whose bit is set, in order, as pair
// offsets (0, lane) to add to (i, j, i, j). Writing all four results and advancing by the count keeps the set
// lanes without a branch per lane; the lanes past the count are overwritten by the next block.
struct PackedLanes {
    uint32_t offsets[2 * kLanes];
    uint32_t count;
};
constexpr std::array<PackedLanes, 1u << kLanes> MakePackedLanes() {
    std::array<PackedLanes, 1u << kLanes> table{};
    for (uint32_t mask = 0; mask < table.size(); ++mask) {
        uint32_t packed = 0;
        for (uint32_t lane = 0; lane < kLanes; ++lane) {
            if (mask & (1u << lane)) table[mask].offsets[2 * packed++ + 1] = lane;
        }
        table[mask].count = packed;
    }
    return table;
}
constexpr std::array<PackedLanes, 1u << kLanes> kPackedLanes = MakePackedLanes();

Float4 Load(const float* values) {
    Float4 vector;
    std::memcpy(&vector, values, sizeof vector);
    return vector;
}
Float4 Splat(float value) {
    return Float4{value, value, value, value};
}
// One bit per lane whose comparison held. Reading lanes one by one out of a vector costs several
// instructions each; the sign-bit gather is one.
uint32_t LaneMask(Int4 lanes) {
#if defined(__SSE2__)
    __m128i packed;
    std::memcpy(&packed, &lanes, sizeof packed);
    return static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(packed)));
#else
    return static_cast<uint32_t>((lanes[0] & 1) | (lanes[1] & 2) | (lanes[2] & 4) | (lanes[3] & 8));
#endif
}

}  // namespace

void SweepAndPrune::Insert(uint32_t slot, uint32_t generation) {
    inserted_.push_back(Rules{slot, generation, 0, 0, 0});
}

void SweepAndPrune::Update(const std::vector<Proxy>& proxies) {
    const size_t fresh = inserted_.size();
    rules_.insert(rules_.end(), inserted_.begin(), inserted_.end());
    inserted_.clear();
    const size_t total = rules_.size();
    // The axis follows the spread measured last step: motion between two steps cannot change it much, and
    // knowing it up front lets one pass fill the lanes.
    const int previousAxis = axis_;
    ChooseAxis();
    for (std::vector<float>& lane : lanes_)
        lane.resize(total + kLanes);
    // The lanes by world axis: lanes 0 and 1 are the sweep axis, 2 and 3 the next one, 4 and 5 the last.
    float* minLane[3];
    float* maxLane[3];
    for (size_t k = 0; k < 3; ++k) {
        const size_t axis = (static_cast<size_t>(axis_) + k) % 3;
        minLane[axis] = lanes_[2 * k].data();
        maxLane[axis] = lanes_[2 * k + 1].data();
    }

    // One pass, in last step's order: drop dead entries, refresh the rest from their proxies, accumulate the
    // centers' spread (as sums of min + max, twice the center).
    glm::vec3 sum(0.0f);
    glm::vec3 sumSquares(0.0f);
    size_t kept = 0;
    for (size_t k = 0; k < total; ++k) {
        const Rules entry = rules_[k];
        const Proxy& proxy = proxies[entry.slot];
        if (!(proxy.flags & kLive) || proxy.generation != entry.generation) continue;
        glm::vec3 min = proxy.bounds.min;
        glm::vec3 max = proxy.bounds.max;
        uint8_t flags = proxy.flags;
        // Zero times a finite value is zero, times anything else NaN: one test covers all six values, read
        // straight from the proxy as two overlapping groups of four.
        static_assert(sizeof proxy.bounds == 6 * sizeof(float));
        const auto* values = reinterpret_cast<const char*>(&proxy.bounds);
        Float4 low;
        Float4 high;
        std::memcpy(&low, values, sizeof low);
        std::memcpy(&high, values + 2 * sizeof(float), sizeof high);
        const Int4 finite = low * 0.0f + high * 0.0f == Splat(0.0f);
        if (LaneMask(finite) != (1u << kLanes) - 1) {
            flags = static_cast<uint8_t>((flags & ~kAlignedBox) | kInert);
            min = max = glm::vec3(0.0f);
        }
        rules_[kept] = Rules{entry.slot, entry.generation, proxy.owner, proxy.layer, flags};
        minLane[0][kept] = min.x;
        minLane[1][kept] = min.y;
        minLane[2][kept] = min.z;
        maxLane[0][kept] = max.x;
        maxLane[1][kept] = max.y;
        maxLane[2][kept] = max.z;
        ++kept;
        const glm::vec3 twiceCenter = min + max;
        sum += twiceCenter;
        sumSquares += twiceCenter * twiceCenter;
    }
    Resize(kept);
    if (kept > 0) {
        const glm::vec3 mean = sum / static_cast<float>(kept);
        spread_ = (sumSquares / static_cast<float>(kept) - mean * mean) * 0.25f;
    }
    Sort(axis_ != previousAxis || fresh > kInsertionLimit);
    // Sentinels: never within reach, so a block running past the end stops the scan.
    for (size_t k = count_; k < count_ + kLanes; ++k) {
        lanes_[0][k] = std::numeric_limits<float>::infinity();
        for (size_t side = 1; side < kSides; ++side)
            lanes_[side][k] = 0.0f;
    }
}

void SweepAndPrune::Resize(size_t count) {
    count_ = count;
    rules_.resize(count);
    for (std::vector<float>& lane : lanes_)
        lane.resize(count + kLanes);
}

void SweepAndPrune::ChooseAxis() {
    int best = axis_;
    for (int i = 0; i < 3; ++i) {
        if (spread_[i] > spread_[best]) best = i;
    }
    if (best != axis_ && spread_[best] > spread_[axis_] * kAxisHysteresis) axis_ = best;
}

void SweepAndPrune::Sort(bool fromScratch) {
    const float* sweepMin = lanes_[0].data();
    if (fromScratch) {
        order_.resize(count_);
        for (size_t k = 0; k < count_; ++k)
            order_[k] = static_cast<uint32_t>(k);
        std::sort(order_.begin(), order_.end(),
                  [sweepMin](uint32_t a, uint32_t b) { return sweepMin[a] < sweepMin[b]; });
        for (size_t side = 0; side < kSides; ++side) {
            sortedLanes_[side].resize(count_ + kLanes);
            for (size_t k = 0; k < count_; ++k)
                sortedLanes_[side][k] = lanes_[side][order_[k]];
            lanes_[side].swap(sortedLanes_[side]);
        }
        sortedRules_.resize(count_);
        for (size_t k = 0; k < count_; ++k)
            sortedRules_[k] = rules_[order_[k]];
        rules_.swap(sortedRules_);
        return;
    }
    // Insertion sort: coherent motion moves each entry out of place by a position or two. Every array
    // moves together; raw pointers, as writes through a vector's elements would make the compiler reload
    // the vectors themselves.
    const size_t count = count_;
    if (count < 2) return;
    std::array<float*, kSides> lanes;
    for (size_t side = 0; side < kSides; ++side)
        lanes[side] = lanes_[side].data();
    Rules* rules = rules_.data();
    // First the entries that must move: those below the largest sweepMin before them. A step of motion
    // leaves about a third of them so, at random, which a branch per entry would keep mispredicting; this
    // list is made without one. Moving an entry down leaves the entries after it where they were, so the
    // list stays valid while it is worked through, in order.
    displaced_.resize(count);
    uint32_t* displaced = displaced_.data();
    size_t moves = 0;
    float highest = sweepMin[0];
    for (size_t i = 1; i < count; ++i) {
        displaced[moves] = static_cast<uint32_t>(i);
        moves += sweepMin[i] < highest;
        highest = std::max(highest, sweepMin[i]);
    }
    for (size_t k = 0; k < moves; ++k) {
        const size_t i = displaced[k];
        std::array<float, kSides> moving;
        for (size_t side = 0; side < kSides; ++side)
            moving[side] = lanes[side][i];
        const Rules movingRules = rules[i];
        size_t j = i;
        do {
            for (size_t side = 0; side < kSides; ++side)
                lanes[side][j] = lanes[side][j - 1];
            rules[j] = rules[j - 1];
            --j;
        } while (j > 0 && moving[0] < sweepMin[j - 1]);
        for (size_t side = 0; side < kSides; ++side)
            lanes[side][j] = moving[side];
        rules[j] = movingRules;
    }
}

void SweepAndPrune::FindPairs(const std::array<uint32_t, 32>& interacts, std::vector<SlotPair>& overlaps,
                              std::vector<SlotPair>& candidates) {
    overlaps.clear();
    candidates.clear();
    const size_t count = count_;
    const float* sweepMin = lanes_[0].data();
    const float* sweepMax = lanes_[1].data();
    const float* uMin = lanes_[2].data();
    const float* uMax = lanes_[3].data();
    const float* vMin = lanes_[4].data();
    const float* vMax = lanes_[5].data();

    // Pass 1: bounds only, four neighbours at a time. One neighbour in five passes, at random, so survivors
    // are left-packed and kept by count rather than branched on. The test is strict: bounds that only touch
    // hold shapes that at most touch, which the exact tests reject anyway.
    size_t found = 0;
    SlotPair* out = touching_.data();
    size_t capacity = touching_.size();
    for (uint32_t i = 0; i < count; ++i) {
        const Float4 reach = Splat(sweepMax[i]);
        const Float4 lowU = Splat(uMin[i]);
        const Float4 highU = Splat(uMax[i]);
        const Float4 lowV = Splat(vMin[i]);
        const Float4 highV = Splat(vMax[i]);
        UInt4 base{i, i + 1, i, i + 1};  // (i, j, i, j)
        const UInt4 advance{0, kLanes, 0, kLanes};
        for (uint32_t j = i + 1;; j += kLanes, base += advance) {
            if (found + kLanes > capacity) {
                touching_.resize(std::max<size_t>(256, capacity * 2));
                out = touching_.data();
                capacity = touching_.size();
            }
            const Int4 within = Load(sweepMin + j) < reach;
            const Int4 touch = within & (Load(uMin + j) < highU) & (lowU < Load(uMax + j)) &
                               (Load(vMin + j) < highV) & (lowV < Load(vMax + j));
            const PackedLanes& packed = kPackedLanes[LaneMask(touch)];
            UInt4 offsets[2];
            std::memcpy(offsets, packed.offsets, sizeof offsets);
            const UInt4 pairs[2] = {base + offsets[0], base + offsets[1]};
            static_assert(sizeof pairs == kLanes * sizeof(SlotPair));
            std::memcpy(out + found, pairs, sizeof pairs);
            found += packed.count;
            // Sorted by sweepMin: once the last lane is out of reach, so is everything after it.
            if ((LaneMask(within) >> (kLanes - 1)) == 0) break;
        }
    }

    // Pass 2: the rules, on the few pairs left.
    for (size_t k = 0; k < found; ++k) {
        const Rules& a = rules_[out[k].a];
        const Rules& b = rules_[out[k].b];
        if (!((a.flags | b.flags) & kTrigger) || ((a.flags | b.flags) & kInert) || a.owner == b.owner)
            continue;
        if (!((interacts[a.layer] >> b.layer) & 1u)) continue;
        // Aligned boxes are their bounds, and the bounds overlap strictly but for b's far side along the
        // sweep (b starts after a; it overlaps unless it has no depth there).
        if (a.flags & b.flags & kAlignedBox) {
            if (sweepMin[out[k].a] < sweepMax[out[k].b]) overlaps.push_back(SlotPair{a.slot, b.slot});
            continue;
        }
        candidates.push_back(SlotPair{a.slot, b.slot});
    }
}

}  // namespace Engine
