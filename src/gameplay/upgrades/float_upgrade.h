// The game's upgrades: each stage carries a float value (damage, fire rate, health), read by the squad's
// stats and the upgrades panel. Authored as {"type": "FloatUpgrade", "upgradeType": "Damage", "title":
// "...", "upgrades": [{"price": 0, "currencyType": "Money", "previewSprite": "icon_damage", "value": 1}]}.
#pragma once

#include <memory>

#include "engine/content/content_reader.h"
#include "framework/upgrades/base_upgrade_stage.h"
#include "framework/upgrades/upgrade.h"

namespace Virelo {

// A stage of a FloatUpgrade; the upgrade names it FloatUpgrade::Stage.
class FloatUpgradeStage : public Upgrades::BaseUpgradeStage {
public:
    float value = 0.0f;

    float Value() const { return value; }
};

class FloatUpgrade : public Upgrades::Upgrade<FloatUpgradeStage> {
public:
    using Stage = FloatUpgradeStage;

    static constexpr const char* kTypeName = "FloatUpgrade";

    // The value of stage i clamped into the stages; 0 when there are none.
    float StageValue(int i) const;
    // The value of the stage at the saved level.
    float CurrentValue() const;

    void PostInit() override {}

    // A content error for a stage without a finite value.
    static std::shared_ptr<Upgrades::BaseUpgrade> FromContent(const Engine::ContentReader& record);
    // Makes "FloatUpgrade" records known to the upgrades database reader.
    static void Register();
};

}  // namespace Virelo
