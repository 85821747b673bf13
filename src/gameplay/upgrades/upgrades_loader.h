// Start-up of the game's upgrades: the upgrades database is authored content, read once like the other
// databases (a bad file stops with a content error naming the file and path), and handed to the upgrades
// controller. The save must be loaded first, since the levels are save objects.
#pragma once

#include <memory>
#include <string_view>

#include "framework/upgrades/upgrades_database.h"

namespace Virelo {

class UpgradesLoader {
public:
    static constexpr std::string_view kDatabasePath = "upgrades.json";

    // Registers the game's upgrade kinds, reads the database and initialises UpgradesController with it.
    static std::shared_ptr<Upgrades::UpgradesDatabase> LoadAndInit(std::string_view path = kDatabasePath);
};

}  // namespace Virelo
