/*
 * Works out an upgrade's current stage, next stage and prices from two sources: the level in a
 * shared save object and the stage list the derived class supplies through Stages(). Const queries
 * leave an out-of-range level as it is, while CurrentStage goes through RepairedLevel, which
 * writes the corrected level back. Init has to come first: until then the level reads as 0, and
 * attempts to change it are logged and dropped.
 */
#include "framework/upgrades/base_upgrade.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log/debug.h"

namespace Virelo::Upgrades {
namespace {

void LogNotInitialised(const BaseUpgrade& upgrade) {
    Engine::Debug::LogErrorf("[Perks]: Upgrade {0} has no save object yet",
                             UpgradeTypeName(upgrade.upgradeType));
}

}  // namespace

void BaseUpgrade::Init(std::shared_ptr<UpgradeSavableObject> save) {
    save_ = std::move(save);
}

int BaseUpgrade::UpgradeLevel() const {
    return save_ == nullptr ? 0 : save_->upgradeLevel;
}

void BaseUpgrade::SetUpgradeLevel(int level) {
    if (save_ == nullptr) {
        LogNotInitialised(*this);
        return;
    }
    save_->upgradeLevel = level;
}

int BaseUpgrade::StagesCount() const {
    return static_cast<int>(Stages().size());
}

bool BaseUpgrade::IsMaxed() const {
    // Widened to 64 bits because level + 1 would overflow at the largest int. With 3 stages, level
    // 2 gives 3 >= 3 and is maxed; with no stages, level 0 already counts as maxed.
    return int64_t{UpgradeLevel()} + 1 >= StagesCount();
}

int BaseUpgrade::RepairedLevel() {
    const int count = StagesCount();
    if (count == 0) return -1;
    const int level = UpgradeLevel();
    if (IsStage(level)) return level;
    Engine::Debug::Log("[Perks]: Perk level is out of range!");
    // With 3 stages, level 7 becomes 2 and level -4 becomes 0. Without a save object the level is
    // 0, which is a stage here, so a repair is attempted only when there is somewhere to store it.
    const int repaired = level < 0 ? 0 : count - 1;
    SetUpgradeLevel(repaired);
    return repaired;
}

const BaseUpgradeStage* BaseUpgrade::CurrentStage() {
    const int level = RepairedLevel();
    if (level < 0) return nullptr;
    return &Stages()[static_cast<size_t>(level)];
}

const BaseUpgradeStage* BaseUpgrade::NextStage() const {
    const int64_t next = int64_t{UpgradeLevel()} + 1;
    if (next < 0 || next >= StagesCount()) return nullptr;
    return &Stages()[static_cast<size_t>(next)];
}

int BaseUpgrade::GetPrice(int i) const {
    if (!IsStage(i)) return -1;
    return Stages()[static_cast<size_t>(i)].price;
}

CurrencyType BaseUpgrade::GetCurrencyType(int i) const {
    const int count = StagesCount();
    if (count == 0) return CurrencyType::Money;
    // The empty case must leave first: std::clamp with an upper bound of -1 under a lower bound of
    // 0 is undefined.
    return Stages()[static_cast<size_t>(std::clamp(i, 0, count - 1))].currencyType;
}

int BaseUpgrade::NextStagePrice() const {
    const int level = UpgradeLevel();
    // The sum below is done in int, so the one level that would overflow is turned away here.
    if (level == std::numeric_limits<int>::max()) return -1;
    return GetPrice(level + 1);
}

CurrencyType BaseUpgrade::CurrentCurrencyType() const {
    return GetCurrencyType(UpgradeLevel());
}

const std::string& BaseUpgrade::GetPreviewSprite(int i) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    if (!IsStage(i)) return none;
    return Stages()[static_cast<size_t>(i)].previewSprite;
}

void BaseUpgrade::ResetLevel() {
    if (save_ == nullptr) {
        LogNotInitialised(*this);
        return;
    }
    save_->upgradeLevel = 0;
    InvokeOnUpgraded();
}

void BaseUpgrade::ReadCommon(const Engine::ContentReader& record) {
    upgradeType = ReadUpgradeType(record.Child("upgradeType"));
    title = record.GetOr("title", "");
}

}  // namespace Virelo::Upgrades
