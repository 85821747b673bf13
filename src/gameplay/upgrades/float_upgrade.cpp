/*
 * Turns authored upgrade records into stages with finite float values and looks those values up by
 * a clamped index.
 */
#include "gameplay/upgrades/float_upgrade.h"

#include <algorithm>
#include <cmath>

#include "framework/upgrades/upgrade_kind_registry.h"

namespace Virelo {

float FloatUpgrade::StageValue(int i) const {
    if (upgrades.empty()) return 0.0f;
    // With three stages, i = 5 reads index 2 and i = -1 reads index 0. The empty check has to come
    // first, since clamp needs an upper bound that is not below the lower one.
    return upgrades[static_cast<size_t>(std::clamp(i, 0, StagesCount() - 1))].value;
}

float FloatUpgrade::CurrentValue() const {
    return StageValue(UpgradeLevel());
}

std::shared_ptr<Upgrades::BaseUpgrade> FloatUpgrade::FromContent(const Engine::ContentReader& record) {
    auto upgrade = std::make_shared<FloatUpgrade>();
    upgrade->ReadStages(record, [](const Engine::ContentReader& stageRecord, Stage& stage) {
        stage.value = stageRecord.Get<float>("value");
        // Stage values feed damage, fire rate and health, and the nearest-stage search of server values.
        if (!std::isfinite(stage.value)) stageRecord.Child("value").Fail("must be a finite number");
    });
    return upgrade;
}

void FloatUpgrade::Register() {
    Upgrades::UpgradeKindRegistry::Register(kTypeName, FromContent);
}

}  // namespace Virelo
