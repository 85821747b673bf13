// Layer names and masks of the current world's physics settings. A mask has bit n set for layer n.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    uint32_t value = 0;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0; }

    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // Unknown names are skipped with a warning.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
