// Broadphase: sort and sweep on one axis, the one along which the bounds' centers spread most (a runner's
// level is a long strip, so that is its length). The entries stay sorted between steps, so coherent motion
// costs an insertion sort of near-linear time; a change of axis or a large batch of new entries re-sorts
// from scratch. A candidate pair needs overlapping bounds on all three axes, at least one trigger, and
// layers that interact; everything else is left to the exact tests.
//
// Data: one fat entry per collider (bounds, slot, generation, layer, flags) in a contiguous array, so the
// sweep reads memory in order. Entries are never removed eagerly: an entry whose slot has died, or has been
// reused by a newer generation, is dropped during the next Update's single compaction pass.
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
    enum Flags : uint8_t { kLive = 1, kTrigger = 2, kInert = 4 };

    // What the physics world knows of each slot this step, indexed by slot.
    struct Proxy {
        Aabb bounds;
        uint32_t generation = 0;
        uint8_t layer = 0;
        uint8_t flags = 0;
    };

    void Insert(uint32_t slot, uint32_t generation);
    void Update(const std::vector<Proxy>& proxies);
    // interacts[a] has bit b set when layers a and b may produce contacts.
    void FindPairs(const std::array<uint32_t, 32>& interacts, std::vector<SlotPair>& out) const;

    int axis() const { return axis_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        glm::vec3 min;
        glm::vec3 max;
        uint32_t slot;
        uint32_t generation;
        uint8_t layer;
        uint8_t flags;
    };

    void ChooseAxis();
    void Sort(bool fromScratch);

    std::vector<Entry> entries_;
    std::vector<Entry> inserted_;
    int axis_ = 0;
    glm::vec3 spread_{0.0f};
};

}  // namespace Engine
