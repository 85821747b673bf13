// A guest session starts from a fresh record whatever was earned before: level 1, 1000 Money (even past a
// cap an earlier login had set), no reward points, the first upgrade stages, and the save file on disk
// holds that record once the forced save is written.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "account/network/network_manager.h"
#include "engine/event/subscription.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"
#include "framework/upgrades/upgrade_savable_object.h"
#include "framework/upgrades/upgrades_controller.h"
#include "game_start_test.h"
#include "gameplay/progress/level_number_save.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/upgrades/float_upgrade.h"

namespace Virelo {
namespace {

using Upgrades::UpgradeType;

// Adds two readers to the started game: the live stage of an upgrade, and one record taken out of
// a save copy.
class GuestFreshDataTest : public GameStartTest {
protected:
    static int StageOf(UpgradeType type) { return UpgradesController::GetUpgrade(type)->UpgradeLevel(); }

    template <typename T>
    static std::shared_ptr<T> Saved(GlobalSave& save, const std::string& key) {
        // The key is passed both hashed and as text. T has to be the type stored under that key.
        return save.GetSaveObject<T>(Engine::KeyHash(key), key);
    }
};

TEST_F(GuestFreshDataTest, AGuestWithEarnedProgressGetsTheFreshRecordAndTheSaveFileHoldsIt) {
    StartAtTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    SaveDataController& record = *SaveDataController::Instance();

    // What a player had before playing as a guest: level 5, runs played, upgrades bought, money spent
    // down to a balance an earlier login capped, reward points.
    record.SetLevelNumber(5);
    record.SetGamesPlayed(7);
    // A loss leaves something to clear: the result must be back at NONE after the guest session
    // starts.
    record.SetLevelResult(LevelResult::LOSS, false);
    for (const UpgradeType type : {UpgradeType::Damage, UpgradeType::FireRate, UpgradeType::PlayerHealth})
        UpgradesController::GetUpgrade(type)->SetUpgradeLevel(2);
    // Sets the trap for the cap: if the limit of 30 outlived the switch to a guest, the fresh 1000
    // could not be reached.
    CurrencyController::SetServerBalance(CurrencyType::Money, 30);
    CurrencyController::SetAmount(CurrencyType::RewardPoints, 300);
    record.Snapshot();
    ASSERT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 30);
    // The copy is loaded right afterwards with no wait for pending writes, so the file has to be
    // written by the time this call returns.
    SaveController::SaveGame(true, false);
    // The save counts levels from 0 while the record counts from 1, so level 5 is stored as 4.
    // Reading it back proves that the file held old progress for the guest session to replace.
    ASSERT_EQ(Saved<LevelNumberSave>(*SaveController::LoadSaveCopy(), std::string(LevelNumberSave::kSaveKey))
                  ->LevelNumber(),
              4)
        << "the earned progress is on disk";

    NetworkManager* manager = NetworkManager::Instance();
    ASSERT_NE(manager, nullptr) << "the game scene makes the network manager";
    int serverDataLoaded = 0;
    // Subscribed before the session starts, so the announcement cannot be missed. The balance is
    // read inside the handler because a check made afterwards could not tell whether the data or
    // the event came first.
    const Engine::Subscription loaded = SaveDataController::OnServerDataLoaded().Subscribe([&] {
        ++serverDataLoaded;
        EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 1000) << "announced after the data";
    });

    // No step follows before the checks, so the fresh data must be in place when this call
    // returns.
    manager->StartGuestSession();
    EXPECT_EQ(record.LevelNumber(), 1);
    EXPECT_EQ(record.GamesPlayed(), 0);
    EXPECT_EQ(record.Status(), "IN_PROGRESS");
    EXPECT_EQ(record.Result(), LevelResult::NONE);
    EXPECT_EQ(record.CashAmount(), 1000);
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::Money), 1000) << "the earlier cap was released";
    EXPECT_EQ(CurrencyController::GetAmount(CurrencyType::RewardPoints), 0);
    EXPECT_EQ(StageOf(UpgradeType::Damage), 0);
    EXPECT_EQ(StageOf(UpgradeType::FireRate), 0);
    EXPECT_EQ(StageOf(UpgradeType::PlayerHealth), 0);
    // The values that go with stage 0, which show that the record follows the upgrades back from
    // stage 2.
    EXPECT_FLOAT_EQ(record.DamageValue(), 1.0f);
    EXPECT_FLOAT_EQ(record.FireRateValue(), 2.0f);
    EXPECT_EQ(record.HealthValue(), 10);
    // Exactly one announcement: neither a missing event nor a repeated one passes.
    EXPECT_EQ(serverDataLoaded, 1);
    EXPECT_TRUE(log().Contains("[GuestProfile] Fresh guest data applied"));

    // The forced save may still be on its way to disk. Reading sooner could find the earlier file,
    // with level 4 in it.
    ASSERT_TRUE(SaveController::WaitForPendingWrites(std::chrono::seconds(5)));
    Step();
    EXPECT_TRUE(log().Contains("[Save Controller]: Game is saved!"));
    // Loaded anew from disk, so the checks below test the file and not the live objects already
    // checked above.
    const std::unique_ptr<GlobalSave> onDisk = SaveController::LoadSaveCopy();
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(Saved<LevelNumberSave>(*onDisk, std::string(LevelNumberSave::kSaveKey))->LevelNumber(), 0);
    const auto currencyKey = [](CurrencyType type) {
        // The key is built from the enum's number, so a type with value 2 is stored as
        // "currency:2"; renumbering CurrencyType would change the keys.
        return fmt::format("currency:{}", static_cast<int>(type));
    };
    EXPECT_EQ(Saved<Currency::Save>(*onDisk, currencyKey(CurrencyType::Money))->amount, 1000);
    EXPECT_EQ(Saved<Currency::Save>(*onDisk, currencyKey(CurrencyType::RewardPoints))->amount, 0);
    // The same three upgrades that were raised to stage 2, stored under their names rather than
    // numbers.
    for (const UpgradeType type : {UpgradeType::Damage, UpgradeType::FireRate, UpgradeType::PlayerHealth}) {
        const std::string key = fmt::format("upgrades:{0}", Upgrades::UpgradeTypeName(type));
        EXPECT_EQ(Saved<Upgrades::UpgradeSavableObject>(*onDisk, key)->upgradeLevel, 0) << key;
    }
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u)
        << ::testing::PrintToString(log().Lines(Engine::LogLevel::Error));
}

}  // namespace
}  // namespace Virelo
