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
    inserted_.push_back(Entry{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, slot, generation, 0, 0, 0});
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
        for (int k = 0; k < 3; ++k) {
            out.min[k] = proxy.bounds.min[k];
            out.max[k] = proxy.bounds.max[k];
        }
        out.owner = proxy.owner;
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
    FillLanes();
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

void SweepAndPrune::FillLanes() {
    const int axis = axis_;
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    const size_t count = entries_.size();
    const size_t stride = count + kLanes;
    lanes_.resize(stride * 6);
    float* sweepMin = lanes_.data();
    float* sweepMax = sweepMin + stride;
    float* uMin = sweepMax + stride;
    float* uMax = uMin + stride;
    float* vMin = uMax + stride;
    float* vMax = vMin + stride;
    rules_.resize(count);
    for (size_t k = 0; k < count; ++k) {
        const Entry& e = entries_[k];
        sweepMin[k] = e.min[axis];
        sweepMax[k] = e.max[axis];
        uMin[k] = e.min[u];
        uMax[k] = e.max[u];
        vMin[k] = e.min[v];
        vMax[k] = e.max[v];
        rules_[k] = Rules{e.slot, e.owner, e.layer, e.flags};
    }
    // Sentinels: never within reach, so a block running past the end stops the scan.
    for (size_t k = count; k < stride; ++k) {
        sweepMin[k] = std::numeric_limits<float>::infinity();
        sweepMax[k] = uMin[k] = uMax[k] = vMin[k] = vMax[k] = 0.0f;
    }
}

void SweepAndPrune::FindPairs(const std::array<uint32_t, 32>& interacts, std::vector<SlotPair>& overlaps,
                              std::vector<SlotPair>& candidates) {
    overlaps.clear();
    candidates.clear();
    const size_t count = entries_.size();
    const size_t stride = count + kLanes;
    const float* sweepMin = lanes_.data();
    const float* sweepMax = sweepMin + stride;
    const float* uMin = sweepMax + stride;
    const float* uMax = uMin + stride;
    const float* vMin = uMax + stride;
    const float* vMax = vMin + stride;

    // Pass 1: bounds only, four neighbours at a time. One neighbour in five passes, at random, so survivors
    // are written unconditionally and kept by count rather than branched on. The test is strict: bounds
    // that only touch hold shapes that at most touch, which the exact tests reject anyway.
    size_t found = 0;
    SlotPair* out = touching_.data();
    for (uint32_t i = 0; i < count; ++i) {
        const Float4 reach = Splat(sweepMax[i]);
        const Float4 lowU = Splat(uMin[i]);
        const Float4 highU = Splat(uMax[i]);
        const Float4 lowV = Splat(vMin[i]);
        const Float4 highV = Splat(vMax[i]);
        for (uint32_t j = i + 1;; j += kLanes) {
            if (found + kLanes > touching_.size()) {
                touching_.resize(std::max<size_t>(256, touching_.size() * 2));
                out = touching_.data();
            }
            const Int4 within = Load(sweepMin + j) < reach;
            const Int4 touch = within & (Load(uMin + j) < highU) & (lowU < Load(uMax + j)) &
                               (Load(vMin + j) < highV) & (lowV < Load(vMax + j));
            const uint32_t touchMask = LaneMask(touch);
            for (uint32_t lane = 0; lane < kLanes; ++lane) {
                out[found] = SlotPair{i, j + lane};
                found += (touchMask >> lane) & 1u;
            }
            // Sorted by sweepMin: once the last lane is out of reach, so is everything after it.
            if (!(LaneMask(within) & (1u << (kLanes - 1)))) break;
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
