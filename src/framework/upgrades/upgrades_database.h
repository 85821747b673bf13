// The authored upgrades, in order, as {"upgrades": [{"type": "<kind>", "upgradeType": "Damage", "title":
// "...", "upgrades": [{"price": 100, "currencyType": "Money", "previewSprite": "...", ...}, ...]}, ...]}.
// Each record is made by the kind its "type" names (UpgradeKindRegistry).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"
#include "framework/upgrades/base_upgrade.h"

namespace Virelo::Upgrades {

class UpgradesDatabase {
public:
    std::vector<std::shared_ptr<BaseUpgrade>> upgrades;

    // Throws a ContentError naming the file and path of a bad record.
    static std::shared_ptr<UpgradesDatabase> FromContent(const Engine::ContentReader& document);
    static std::shared_ptr<UpgradesDatabase> Load(std::string_view relativePath = "upgrades.json");
};

}  // namespace Virelo::Upgrades
