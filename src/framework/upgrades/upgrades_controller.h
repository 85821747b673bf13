// The registry of the player's upgrades, on the game controller's object. Init gives every upgrade of the
// database its saved level ("upgrades:<UpgradeType name>"; entries of one type share it) and registers
// the first upgrade of each type, which alone is post-initialised. Main thread only.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "framework/upgrades/base_upgrade.h"
#include "framework/upgrades/upgrade_type.h"
#include "framework/upgrades/upgrades_database.h"

namespace Virelo {

class UpgradesController : public Engine::Component {
    ENGINE_COMPONENT(UpgradesController, "Virelo.UpgradesController")
public:
    std::shared_ptr<Upgrades::UpgradesDatabase> upgradesDatabase;

    // Init with the authored upgradesDatabase.
    void Init();
    static void Init(std::shared_ptr<Upgrades::UpgradesDatabase> database);

    static const std::vector<std::shared_ptr<Upgrades::BaseUpgrade>>& Upgrades();
    // ResetLevel of every upgrade of the database, in order, unregistered duplicates included.
    static void ResetUpgrades();

    // The registered upgrade of the type; null when there is none (with an error) or when it is not a T.
    template <std::derived_from<Upgrades::BaseUpgrade> T>
    static std::shared_ptr<T> GetUpgrade(Upgrades::UpgradeType type) {
        return std::dynamic_pointer_cast<T>(GetUpgrade(type));
    }
    static std::shared_ptr<Upgrades::BaseUpgrade> GetUpgrade(Upgrades::UpgradeType type);

    static void ResetStatics();
};

}  // namespace Virelo
