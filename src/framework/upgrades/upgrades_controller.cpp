/*
 * Holds the upgrades in one static state, shared by all controller components. Init replaces that
 * state and walks the database in order, binding each upgrade to its save object and entering the
 * first of each type in the map that GetUpgrade searches. Upgrades and ResetUpgrades use the full
 * list instead. Before Init, or after an Init with a null database, the list is empty and lookups
 * log an error and return null.
 */
#include "framework/upgrades/upgrades_controller.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/content/key_hash.h"
#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/save/save_controller.h"
#include "framework/upgrades/upgrade_savable_object.h"

namespace Virelo {
namespace {

using Upgrades::BaseUpgrade;
using Upgrades::UpgradeType;

struct ControllerState {
    std::shared_ptr<Upgrades::UpgradesDatabase> database;
    std::vector<std::shared_ptr<BaseUpgrade>> upgrades;
    std::unordered_map<UpgradeType, std::shared_ptr<BaseUpgrade>> registry;
};

ControllerState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static ControllerState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "UpgradesController.ResetStatics",
                                                   [] { UpgradesController::ResetStatics(); });

}  // namespace

void UpgradesController::ResetStatics() {
    State() = ControllerState();
}

void UpgradesController::Init() {
    Init(upgradesDatabase);
}

void UpgradesController::Init(std::shared_ptr<Upgrades::UpgradesDatabase> database) {
    ControllerState& state = State();
    // Cleared ahead of the null check, so a failed Init leaves nothing behind from an earlier one.
    state = ControllerState();
    if (database == nullptr) {
        Engine::Debug::LogError("[Perks]: There is no upgrades database to initialise from");
        return;
    }
    state.database = std::move(database);
    // Copies the pointers, not the upgrades: both lists refer to the same objects, but entries
    // added to the database later do not appear here. Null entries are copied too, which is why
    // ResetUpgrades checks for them.
    state.upgrades = state.database->upgrades;
    for (const std::shared_ptr<BaseUpgrade>& upgrade : state.upgrades) {
        if (upgrade == nullptr) continue;
        const UpgradeType type = upgrade->UpgradeType();
        const int32_t hash = Engine::KeyHash(fmt::format("upgrades:{0}", Upgrades::UpgradeTypeName(type)));
        upgrade->Init(SaveController::GetSaveObjectByHash<Upgrades::UpgradeSavableObject>(hash));
        if (state.registry.contains(type)) continue;
        // Runs after the upgrade's own Init, so it can read the saved level, and before
        // registration, so GetUpgrade does not yet find this type.
        upgrade->PostInit();
        state.registry.emplace(type, upgrade);
    }
}

const std::vector<std::shared_ptr<BaseUpgrade>>& UpgradesController::Upgrades() {
    return State().upgrades;
}

void UpgradesController::ResetUpgrades() {
    for (const std::shared_ptr<BaseUpgrade>& upgrade : State().upgrades) {
        // Duplicates share a saved level but each has its own OnUpgraded event, so resetting every
        // entry reaches the listeners of all of them.
        if (upgrade != nullptr) upgrade->ResetLevel();
    }
}

std::shared_ptr<BaseUpgrade> UpgradesController::GetUpgrade(UpgradeType type) {
    const auto found = State().registry.find(type);
    if (found == State().registry.end()) {
        Engine::Debug::LogErrorf("[Perks]: Upgrade with type {0} isn't registered!",
                                 Upgrades::UpgradeTypeName(type));
        return nullptr;
    }
    return found->second;
}

}  // namespace Virelo
