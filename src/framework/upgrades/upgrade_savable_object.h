// An upgrade's saved level: the index of its current stage. Saved under "upgrades:<UpgradeType name>".
#pragma once

#include <string_view>
#include <tuple>

#include "framework/save/i_save_object.h"
#include "framework/save/save_field.h"

namespace Virelo::Upgrades {

class UpgradeSavableObject : public ISaveObject {
public:
    static constexpr std::string_view kSaveTypeName = "UpgradeSavableObject";
    static constexpr auto SaveFields() {
        return std::tuple{Field("upgradeLevel", &UpgradeSavableObject::upgradeLevel)};
    }

    int upgradeLevel = 0;
};

}  // namespace Virelo::Upgrades
