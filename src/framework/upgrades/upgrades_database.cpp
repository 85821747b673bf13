/*
 * Builds the upgrade list from a content document, one entry per record in document order. That
 * order matters: UpgradesController registers the first upgrade of each type, so it decides which
 * of two duplicates is used.
 */
#include "framework/upgrades/upgrades_database.h"

#include "engine/content/content_library.h"
#include "framework/upgrades/upgrade_kind_registry.h"

namespace Virelo::Upgrades {

std::shared_ptr<UpgradesDatabase> UpgradesDatabase::FromContent(const Engine::ContentReader& document) {
    auto database = std::make_shared<UpgradesDatabase>();
    for (const Engine::ContentReader record : document.Child("upgrades"))
        database->upgrades.push_back(UpgradeKindRegistry::Make(record));
    return database;
}

std::shared_ptr<UpgradesDatabase> UpgradesDatabase::Load(std::string_view relativePath) {
    return FromContent(Engine::ContentLibrary::Read(relativePath));
}

}  // namespace Virelo::Upgrades
