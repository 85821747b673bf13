// Broadphase: sort and sweep on one axis, the one along which the bounds' centers spread most (a runner's
// level is a long strip, so that is its length). The entries stay sorted between steps, so coherent motion
// costs an insertion sort of near-linear time; a change of axis or a large batch of new entries re-sorts
// from scratch.
//
// A pair qualifies when its bounds overlap, at least one side is a trigger, the two belong to different
// objects and their layers interact. For two axis-aligned boxes the bounds are the shapes, so the sweep
// settles the pair itself (a strict overlap, as the exact tests use); any other pair is left to the exact
// tests. The sweep tests bounds first, four neighbours at a time on a structure-of-arrays copy of the
// sorted bounds, without branches on the outcome; the rules run afterwards on the few pairs whose bounds
// touch. Bounds that are not finite (a NaN or infinite transform) would poison the sort: the entry is
// marked inert, sits at the origin and pairs with nothing.
//
// Data: the sorted entries are kept as a structure of arrays, the only sorted copy: one array per axis and
// side of the bounds (sweep, u, v; min, max), each padded with four sentinels for the four-wide pass, and
// one of what the rules need (slot, generation, owner, layer, flags). Update refreshes them in place from
// the proxies in one pass, in last step's order, then restores the order. Entries are never removed eagerly:
// an entry whose slot has died, or has been reused by a newer generation, is dropped by that pass.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/aabb.h"

namespace Engine {

struct SlotPair {
    uint32_t a;
    uint32_t b;
};

class SweepAndPrune {
public:
    // kInert is the sweep's own mark for bounds that are not finite; the others come from the proxies.
    enum Flags : uint8_t { kLive = 1, kTrigger = 2, kInert = 4, kAlignedBox = 8 };

    // What the physics world knows of each slot this step, indexed by slot.
    struct Proxy {
        Aabb bounds;
        uint32_t generation = 0;
        uint32_t owner = 0;  // the object: colliders of one object never pair
        uint8_t layer = 0;
        uint8_t flags = 0;
    };

    void Insert(uint32_t slot, uint32_t generation);
    void Update(const std::vector<Proxy>& proxies);
    // interacts[a] has bit b set when layers a and b may produce contacts. Settled pairs go to overlaps,
    // pairs that need an exact test to candidates; both lists are replaced.
    void FindPairs(const std::array<uint32_t, 32>& interacts, std::vector<SlotPair>& overlaps,
                   std::vector<SlotPair>& candidates);

    int axis() const { return axis_; }
    size_t size() const { return count_; }

private:
    static constexpr size_t kSides = 6;  // sweep min, sweep max, u min, u max, v min, v max
    struct Rules {
        uint32_t slot;
        uint32_t generation;
        uint32_t owner;
        uint8_t layer;
        uint8_t flags;
    };

    void ChooseAxis();
    void Sort(bool fromScratch);
    void Resize(size_t count);

    // Indexed by sorted entry. Plain float arrays: glm's runtime-indexed component access is a switch, a
    // branch in the sweep's inner loop.
    std::array<std::vector<float>, kSides> lanes_;
    std::vector<Rules> rules_;
    std::vector<Rules> inserted_;
    // Sorting scratch, kept for its capacity: the entries to move down, and a sort from scratch.
    std::vector<uint32_t> displaced_;
    std::vector<uint32_t> order_;
    std::array<std::vector<float>, kSides> sortedLanes_;
    std::vector<Rules> sortedRules_;
    std::vector<SlotPair> touching_;  // FindPairs scratch: entry indices whose bounds touch
    size_t count_ = 0;
    int axis_ = 0;
    glm::vec3 spread_{0.0f};
};

}  // namespace Engine
