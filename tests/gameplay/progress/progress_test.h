// A world with a loaded save, the two currencies and the game's upgrades built from small databases (what
// the progress record and the run guard read), and an account state fixed for a test.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/content_reader.h"
#include "engine/content/key_hash.h"
#include "framework/currency/currency_test.h"
#include "framework/save/save_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "framework/upgrades/upgrades_database.h"
#include "gameplay/account_link/i_account_state.h"
#include "gameplay/progress/level_number_save.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/upgrades/float_upgrade.h"

namespace GameplayTest {

// The two flags are independent and fixed at construction, so even a logged-in guest can be set
// up.
class FixedAccount final : public Virelo::IAccountState {
public:
    FixedAccount(bool loggedIn, bool guest) : loggedIn_(loggedIn), guest_(guest) {}
    bool IsLoggedIn() const override { return loggedIn_; }
    bool IsGuest() const override { return guest_; }

private:
    bool loggedIn_;
    bool guest_;
};

// Nothing is loaded until a test calls Start itself, which lets a test also look at the record
// before the save and the currencies exist.
class ProgressTest : public FrameworkTest::CurrencyTest {
protected:
    // Tests count on these amounts: with no saved container Money starts at 120.
    static constexpr const char* kCurrencies = R"({"currencies": [
        {"currencyType": "Money", "defaultAmount": 120, "icon": "icon_coin"},
        {"currencyType": "RewardPoints", "defaultAmount": 0, "icon": "icon_cash"}]})";
    // An upgrade level is the position in its list, counted from 0. Damage level 2 is therefore
    // the third entry, with value 3, and an upgrade without a saved level uses its first entry.
    static constexpr const char* kUpgrades = R"({"upgrades": [
        {"type": "FloatUpgrade", "upgradeType": "Damage", "upgrades": [
            {"price": 0, "currencyType": "Money", "value": 1}, {"price": 10, "currencyType": "Money", "value": 2},
            {"price": 20, "currencyType": "Money", "value": 3}]},
        {"type": "FloatUpgrade", "upgradeType": "FireRate", "upgrades": [
            {"price": 0, "currencyType": "Money", "value": 2}, {"price": 10, "currencyType": "Money", "value": 2.5}]},
        {"type": "FloatUpgrade", "upgradeType": "PlayerHealth", "upgrades": [
            {"price": 0, "currencyType": "Money", "value": 10}, {"price": 10, "currencyType": "Money", "value": 14}]}
    ]})";

    // Saved containers are keyed by the hash of their name, so a test needs this to put a level on
    // disk.
    static int32_t LevelNumberHash() { return Engine::KeyHash(Virelo::LevelNumberSave::kSaveKey); }

    // Loads the save (with these containers already on disk, when given), the currencies and the upgrades.
    void Start(const std::map<int32_t, std::string>& saved = {}, const char* upgrades = kUpgrades) {
        CurrencyTest::Start(saved, kCurrencies);
        // Passing nullptr leaves the upgrades uninitialised, for tests of what happens without
        // them.
        if (upgrades == nullptr) return;
        // The type has to be registered before the database is read, because the entries name it
        // as "FloatUpgrade".
        Virelo::FloatUpgrade::Register();
        const nlohmann::json upgradeList = nlohmann::json::parse(upgrades);
        Virelo::UpgradesController::Init(Virelo::Upgrades::UpgradesDatabase::FromContent(
            Engine::ContentReader(upgradeList, "upgrades.json")));
    }

    // The first call in a test brings the record into being with its defaults; the next Step
    // starts it and takes the snapshot.
    static Virelo::SaveDataController& Record() { return *Virelo::SaveDataController::Instance(); }

    static std::shared_ptr<Virelo::FloatUpgrade> Upgrade(Virelo::Upgrades::UpgradeType type) {
        return Virelo::UpgradesController::GetUpgrade<Virelo::FloatUpgrade>(type);
    }

    // Hands out the live save object, so a change made through it is seen by the next call. Its
    // LevelNumber is an index from 0, one less than the record's.
    static std::shared_ptr<Virelo::LevelNumberSave> StoredLevel() {
        return Virelo::SaveController::GetSaveObject<Virelo::LevelNumberSave>(
            Virelo::LevelNumberSave::kSaveKey);
    }
};

}  // namespace GameplayTest
