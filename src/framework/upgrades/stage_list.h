// A read view of an upgrade's stages as their common base, whatever the upgrade's own stage class: the
// base upgrade cannot hold an array of a class it does not know, so the view keeps the array's address
// and a function that indexes it as its real class.
#pragma once

#include <concepts>
#include <cstddef>
#include <span>

#include "framework/upgrades/base_upgrade_stage.h"

namespace Virelo::Upgrades {

class StageList {
public:
    template <std::derived_from<BaseUpgradeStage> TStage>
    explicit StageList(std::span<const TStage> stages)
        : data_(stages.data()),
          size_(stages.size()),
          at_([](const void* data, size_t index) -> const BaseUpgradeStage& {
              return static_cast<const TStage*>(data)[index];
          }) {}

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // index < size().
    const BaseUpgradeStage& operator[](size_t index) const { return at_(data_, index); }

private:
    const void* data_;
    size_t size_;
    const BaseUpgradeStage& (*at_)(const void* data, size_t index);
};

}  // namespace Virelo::Upgrades
