// What the game asks of any upgrade: which it is, its title, its stages, its set-up once registered, and
// a purchase of the next stage.
#pragma once

#include <string>

#include "framework/upgrades/stage_list.h"
#include "framework/upgrades/upgrade_type.h"

namespace Virelo::Upgrades {

class IUpgrade {
public:
    virtual ~IUpgrade() = default;
    virtual Upgrades::UpgradeType UpgradeType() const = 0;
    virtual const std::string& Title() const = 0;
    virtual StageList Stages() const = 0;
    virtual void PostInit() = 0;
    virtual void LevelUp() = 0;
};

}  // namespace Virelo::Upgrades
