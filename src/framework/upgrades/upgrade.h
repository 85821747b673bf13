// An upgrade whose stages are of its own stage class TStage, in stage order. A concrete kind adds what
// its stages mean (PostInit) and how its records are read (ReadStages does the common part).
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/content/content_reader.h"
#include "framework/upgrades/base_upgrade.h"
#include "framework/upgrades/base_upgrade_stage.h"

namespace Virelo::Upgrades {

template <std::derived_from<BaseUpgradeStage> TStage>
class Upgrade : public BaseUpgrade {
public:
    std::vector<TStage> upgrades;

    StageList Stages() const override { return StageList(std::span<const TStage>(upgrades)); }

    // The next stage when there is one: the level rises (saved), then OnUpgraded.
    void LevelUp() override {
        const int64_t next = int64_t{UpgradeLevel()} + 1;
        if (next < 0 || next >= static_cast<int64_t>(upgrades.size())) return;
        SetUpgradeLevel(static_cast<int>(next));
        InvokeOnUpgraded();
    }

    // The stage at the level, after repairing a level outside the stages; null when there are none.
    const TStage* GetCurrentStage() {
        const int level = RepairedLevel();
        if (level < 0) return nullptr;
        return &upgrades[static_cast<size_t>(level)];
    }
    const TStage* GetNextStage() const {
        const int64_t next = int64_t{UpgradeLevel()} + 1;
        if (next < 0 || next >= static_cast<int64_t>(upgrades.size())) return nullptr;
        return &upgrades[static_cast<size_t>(next)];
    }
    const TStage* GetStage(int i) const {
        if (!IsStage(i)) return nullptr;
        return &upgrades[static_cast<size_t>(i)];
    }

protected:
    // Reads upgradeType, title and the "upgrades" stage list; readOwn reads the kind's own fields of each
    // stage. An upgrade needs at least one stage.
    void ReadStages(
        const Engine::ContentReader& record,
        const std::function<void(const Engine::ContentReader& stageRecord, TStage& stage)>& readOwn) {
        ReadCommon(record);
        const Engine::ContentReader list = record.Child("upgrades");
        upgrades.clear();
        for (const Engine::ContentReader stageRecord : list) {
            TStage& stage = upgrades.emplace_back();
            stage.ReadCommon(stageRecord);
            if (readOwn) readOwn(stageRecord, stage);
        }
        if (upgrades.empty()) list.Fail("must hold at least one stage");
    }
};

}  // namespace Virelo::Upgrades
