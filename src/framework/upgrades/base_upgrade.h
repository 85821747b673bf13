// An upgrade as authored data: its type, title and stages, and at run time its saved level (the index of
// the current stage) and the event raised after each level change it makes.
//
// Levels come from the save file and the server, so they are not trusted: the current stage repairs a
// level outside the stages (below 0 to 0, beyond the last to the last) and saves the repair; the other
// queries treat such a level as having no stage there.
#pragma once

#include <memory>
#include <string>

#include "engine/content/content_reader.h"
#include "framework/callbacks/simple_events.h"
#include "framework/currency/currency_type.h"
#include "framework/upgrades/i_upgrade.h"
#include "framework/upgrades/upgrade_savable_object.h"

namespace Virelo::Upgrades {

class BaseUpgrade : public IUpgrade {
public:
    Upgrades::UpgradeType upgradeType = Upgrades::UpgradeType::None;
    std::string title;

    Upgrades::UpgradeType UpgradeType() const override { return upgradeType; }
    const std::string& Title() const override { return title; }

    // Keeps the save object; the level is the one it holds.
    virtual void Init(std::shared_ptr<UpgradeSavableObject> save);
    const std::shared_ptr<UpgradeSavableObject>& Save() const { return save_; }

    // 0 before Init.
    int UpgradeLevel() const;
    // Stores the level and raises nothing (server values). Needs Init.
    void SetUpgradeLevel(int level);
    int StagesCount() const;
    bool IsMaxed() const;
    // The stage at the level, after repairing a level outside the stages; null when there are none.
    const BaseUpgradeStage* CurrentStage();
    // Null when level + 1 is not a stage.
    const BaseUpgradeStage* NextStage() const;
    // -1 when i is not a stage.
    int GetPrice(int i) const;
    // The currency of stage i, with i clamped into the stages; Money when there are none.
    CurrencyType GetCurrencyType(int i) const;
    // The price of the next purchase, -1 at the last stage; it is paid in CurrentCurrencyType.
    int NextStagePrice() const;
    CurrencyType CurrentCurrencyType() const;
    // "" when i is not a stage.
    const std::string& GetPreviewSprite(int i) const;
    // Level 0, then OnUpgraded, even when the level was 0 already. Needs Init.
    void ResetLevel();

    SimpleEvent& OnUpgraded() { return onUpgraded_; }
    void InvokeOnUpgraded() { onUpgraded_.Raise(); }

protected:
    // Reads upgradeType and title; a kind reads its stages beside them.
    void ReadCommon(const Engine::ContentReader& record);
    bool IsStage(int i) const { return i >= 0 && i < StagesCount(); }
    // The level repaired into the stages and saved, with the information line; -1 when there are none.
    int RepairedLevel();

private:
    std::shared_ptr<UpgradeSavableObject> save_;
    SimpleEvent onUpgraded_;
};

}  // namespace Virelo::Upgrades
