#include "gameplay/upgrades/upgrades_loader.h"

#include "framework/upgrades/upgrades_controller.h"
#include "gameplay/upgrades/float_upgrade.h"

namespace Virelo {

std::shared_ptr<Upgrades::UpgradesDatabase> UpgradesLoader::LoadAndInit(std::string_view path) {
    // The kind registry is cleared at every start, so the kinds are registered right before the read.
    FloatUpgrade::Register();
    std::shared_ptr<Upgrades::UpgradesDatabase> database = Upgrades::UpgradesDatabase::Load(path);
    UpgradesController::Init(database);
    return database;
}

}  // namespace Virelo
