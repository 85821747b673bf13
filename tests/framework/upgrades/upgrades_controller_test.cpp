// The registry of upgrades: saved levels by key, the first upgrade of a type, typed lookups and resets.
#include "framework/upgrades/upgrades_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "framework/save/save_controller.h"
#include "framework/save/saved_containers.h"
#include "framework/upgrades/test_upgrade.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Virelo::SaveController;
using Virelo::UpgradesController;
using Virelo::Upgrades::UpgradeType;

// The hashes are written out instead of computed, so a change to the key text or to the hashing
// fails here rather than quietly cutting players off from their saved levels.
constexpr int32_t kDamageHash = 519280034;          // "upgrades:Damage"
constexpr int32_t kFireRateHash = -1992066165;      // "upgrades:FireRate"
constexpr int32_t kPlayerHealthHash = -2129584660;  // "upgrades:PlayerHealth"

// The tests rely on this order. Entries 0 and 2 are both Damage, with three stages and two, entry
// 1 is the only one of the other class, and entry 3 is PlayerHealth.
constexpr const char* kDatabase = R"({"upgrades": [
    {"type": "TestUpgrade", "upgradeType": "Damage", "title": "First", "upgrades": [
        {"price": 0, "currencyType": "Money", "value": 1}, {"price": 50, "currencyType": "Money", "value": 2},
        {"price": 90, "currencyType": "Money", "value": 3}]},
    {"type": "OtherUpgrade", "upgradeType": "FireRate", "upgrades": [{"price": 0, "currencyType": "Money"}]},
    {"type": "TestUpgrade", "upgradeType": "Damage", "title": "Second", "upgrades": [
        {"price": 0, "currencyType": "Money", "value": 9}, {"price": 5, "currencyType": "Money", "value": 9}]},
    {"type": "TestUpgrade", "upgradeType": "PlayerHealth", "upgrades": [
        {"price": 0, "currencyType": "Money", "value": 100}, {"price": 40, "currencyType": "RewardPoints", "value": 120}]}
]})";

class UpgradesControllerTest : public EngineTest::WorldTest {
protected:
    void SetUp() override { RegisterTestUpgradeKinds(); }

    std::filesystem::path SavePath() { return tw().platform().dataFolder / "save"; }

    void Start(const std::map<int32_t, std::string>& saved = {}) {
        // The order matters: the file has to exist before SaveController::Init can load it, and
        // the saves have to be ready before the upgrades take their levels from them. An empty map
        // writes no file, so the game starts without a save.
        if (!saved.empty()) VireloTest::WriteSavedContainers(SavePath(), saved);
        SaveController::Init(0.0f, false);
        database_ = ReadUpgrades(kDatabase);
        UpgradesController::Init(database_);
    }

    // Gives null for entry 1, which is of the other class. The index is not checked.
    std::shared_ptr<TestUpgrade> Entry(size_t i) {
        return std::dynamic_pointer_cast<TestUpgrade>(database_->upgrades[i]);
    }

    // The same entries the controller works on, kept so that tests can reach the duplicate at
    // index 2, which a lookup by type does not return.
    std::shared_ptr<Virelo::Upgrades::UpgradesDatabase> database_;
};

TEST_F(UpgradesControllerTest, LevelsAreSavedUnderTheUpgradeKeys) {
    Start({{kDamageHash, R"({"upgradeLevel":2})"}});
    EXPECT_EQ(UpgradesController::GetUpgrade(UpgradeType::Damage)->UpgradeLevel(), 2);
    EXPECT_EQ(UpgradesController::GetUpgrade(UpgradeType::PlayerHealth)->UpgradeLevel(), 0) << "new: level 0";
    UpgradesController::GetUpgrade(UpgradeType::PlayerHealth)->LevelUp();

    SaveController::SaveGame(true, false);
    // The file is read back instead of asking the controller, so the levels must have got as far
    // as the disk. FireRate was never touched and still has to be there, at level 0.
    const auto saved = VireloTest::SavedContainersByHash(SavePath());
    ASSERT_TRUE(saved.contains(kDamageHash) && saved.contains(kFireRateHash) &&
                saved.contains(kPlayerHealthHash));
    EXPECT_EQ(saved.at(kDamageHash), R"({"upgradeLevel":2})");
    EXPECT_EQ(saved.at(kFireRateHash), R"({"upgradeLevel":0})");
    EXPECT_EQ(saved.at(kPlayerHealthHash), R"({"upgradeLevel":1})");
}

TEST_F(UpgradesControllerTest, TheFirstUpgradeOfATypeIsRegisteredAndDuplicatesShareItsLevel) {
    Start();
    const auto first = Entry(0);
    const auto second = Entry(2);
    EXPECT_EQ(UpgradesController::GetUpgrade(UpgradeType::Damage), first);
    EXPECT_EQ(UpgradesController::GetUpgrade<TestUpgrade>(UpgradeType::Damage), first);
    EXPECT_EQ(first->postInits, 1);
    EXPECT_EQ(second->postInits, 0) << "a duplicate is not post-initialised";
    // All four entries are kept, although they cover only three types.
    EXPECT_EQ(UpgradesController::Upgrades().size(), 4u);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u) << "duplicates are silent";

    first->LevelUp();
    first->LevelUp();
    // Entry 2 has only stages 0 and 1, so the shared level 2 lies beyond its end. UpgradeLevel
    // reports the number as it is; only asking for the current stage would repair it, and that
    // would change the first entry's level too.
    EXPECT_EQ(second->UpgradeLevel(), 2) << "one save object for both";
    int raised = 0;
    Engine::Subscription a = first->OnUpgraded().Subscribe([&raised] { ++raised; });
    Engine::Subscription b = second->OnUpgraded().Subscribe([&raised] { ++raised; });
    // Resetting the first entry already brings the shared level to 0. The second still raises its
    // own event, since a reset raises at level 0 as well, hence two.
    UpgradesController::ResetUpgrades();
    EXPECT_EQ(first->UpgradeLevel(), 0);
    EXPECT_EQ(raised, 2) << "every entry is reset, the duplicate included";
}

TEST_F(UpgradesControllerTest, LookupsOfAnotherClassOrAnUnregisteredTypeGiveNothing) {
    Start();
    log().Clear();
    // FireRate is registered, only as another class, so the typed lookup gives null and stays
    // silent.
    EXPECT_EQ(UpgradesController::GetUpgrade<TestUpgrade>(UpgradeType::FireRate), nullptr);
    EXPECT_NE(UpgradesController::GetUpgrade<OtherUpgrade>(UpgradeType::FireRate), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u) << "another class is no error";

    EXPECT_EQ(UpgradesController::GetUpgrade<TestUpgrade>(UpgradeType::None), nullptr);
    EXPECT_EQ(UpgradesController::GetUpgrade(UpgradeType::None), nullptr);
    // The typed and the plain lookup each log the line once, so exactly two equal lines are
    // expected.
    EXPECT_EQ(log().Lines(Engine::LogLevel::Error),
              std::vector<std::string>(2, "[Perks]: Upgrade with type None isn't registered!"));
}

TEST_F(UpgradesControllerTest, TheComponentInitialisesFromItsAuthoredDatabaseAndANewInitStartsAfresh) {
    // Fills the registry with the four entries first, so that the component's Init has something
    // to replace, and gets the saves ready for it.
    Start();
    Engine::GameObject* host = Engine::GameObject::Create("Game Controller");
    auto* controller = host->AddComponent<UpgradesController>();
    controller->upgradesDatabase =
        ReadUpgrades(R"({"upgrades": [{"type": "TestUpgrade", "upgradeType": "FireRate",
        "upgrades": [{"price": 0, "currencyType": "Money", "value": 1}]}]})");
    // The database has to be assigned before this call, which reads it from the component.
    controller->Init();
    EXPECT_EQ(UpgradesController::Upgrades().size(), 1u);
    EXPECT_NE(UpgradesController::GetUpgrade<TestUpgrade>(UpgradeType::FireRate), nullptr);
    EXPECT_EQ(UpgradesController::GetUpgrade(UpgradeType::Damage), nullptr) << "the old registry is gone";
}

}  // namespace
}  // namespace FrameworkTest
