// One upgrade's stages, prices, currencies, levels and their repair.
#include "framework/upgrades/upgrade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/upgrades/test_upgrade.h"
#include "support/content_error_expectations.h"
#include "support/test_world.h"

namespace FrameworkTest {
namespace {

using Virelo::CurrencyType;
using Virelo::Upgrades::UpgradeSavableObject;
using Virelo::Upgrades::UpgradeType;

// The repair of a level logs this line. The tests look for it after a bad level and for its
// absence after a good one.
constexpr const char* kOutOfRange = "[Perks]: Perk level is out of range!";

class UpgradeTest : public EngineTest::WorldTest {
protected:
    // Records name their kind by a string, so the kinds have to be registered before any database
    // is read.
    void SetUp() override { RegisterTestUpgradeKinds(); }

    // Three stages priced 0, 100 and 250, in Money, Money and RewardPoints, at the given saved level.
    std::shared_ptr<TestUpgrade> ThreeStages(int level) {
        // The third stage leaves out its previewSprite, which is allowed and reads as an empty
        // string.
        const auto database = ReadUpgrades(R"({"upgrades": [{"type": "TestUpgrade", "upgradeType": "Damage",
            "title": "Damage", "upgrades": [
                {"price": 0, "currencyType": "Money", "previewSprite": "stage_preview_1", "value": 1.0},
                {"price": 100, "currencyType": "Money", "previewSprite": "stage_preview_2", "value": 1.5},
                {"price": 250, "currencyType": "RewardPoints", "value": 2.5}]}]})");
        auto upgrade = std::dynamic_pointer_cast<TestUpgrade>(database->upgrades.at(0));
        // Each call makes a new save object and points save_ at it, so save_ belongs to the
        // upgrade made last. The level goes in unchecked, which lets a test start from one outside
        // the stages.
        save_ = std::make_shared<UpgradeSavableObject>();
        save_->upgradeLevel = level;
        upgrade->Init(save_);
        return upgrade;
    }

    // The same object the upgrade writes to, so a test can see a level being saved without going
    // through the upgrade.
    std::shared_ptr<UpgradeSavableObject> save_;
};

TEST_F(UpgradeTest, ReadsTheCommonFieldsAndTheKindsOwn) {
    const auto upgrade = ThreeStages(0);
    EXPECT_EQ(upgrade->UpgradeType(), UpgradeType::Damage);
    EXPECT_EQ(upgrade->Title(), "Damage");
    ASSERT_EQ(upgrade->StagesCount(), 3);
    EXPECT_EQ(upgrade->Stages()[2].Price(), 250);
    EXPECT_EQ(upgrade->Stages()[2].GetCurrencyType(), CurrencyType::RewardPoints);
    EXPECT_EQ(upgrade->Stages()[0].PreviewSprite(), "stage_preview_1");
    ASSERT_NE(upgrade->GetStage(1), nullptr);
    EXPECT_FLOAT_EQ(upgrade->GetStage(1)->value, 1.5f);
    EXPECT_EQ(upgrade->GetStage(3), nullptr);
    EXPECT_EQ(upgrade->GetStage(-1), nullptr);
}

TEST_F(UpgradeTest, TheNextStageIsPricedByItselfAndPaidInTheCurrentStagesCurrency) {
    const auto upgrade = ThreeStages(1);
    EXPECT_FALSE(upgrade->IsMaxed());
    // At level 1 the price is stage 2's own 250, but the currency is read from stage 1: Money,
    // although stage 2 itself says RewardPoints.
    EXPECT_EQ(upgrade->NextStagePrice(), 250);
    EXPECT_EQ(upgrade->CurrentCurrencyType(), CurrencyType::Money) << "stage 1's currency pays for stage 2";
    EXPECT_EQ(upgrade->NextStage(), &upgrade->Stages()[2]);
    EXPECT_EQ(upgrade->GetNextStage(), upgrade->GetStage(2));

    struct Index {
        int i;
        int price;
        CurrencyType currency;
        const char* sprite;
    };
    // Prices and sprites are not clamped: an index outside 0 to 2 gives -1 and an empty string.
    // Index 2 also has an empty sprite, because its record names none, so only the price tells a
    // missing stage from one without a picture.
    const Index indices[] = {
        {-3, -1, CurrencyType::Money, ""},  // clamped to stage 0 for the currency
        {0, 0, CurrencyType::Money, "stage_preview_1"},
        {2, 250, CurrencyType::RewardPoints, ""},
        {3, -1, CurrencyType::RewardPoints, ""},
        {10, -1, CurrencyType::RewardPoints, ""},  // clamped to stage 2
    };
    for (const Index& index : indices) {
        SCOPED_TRACE(index.i);
        EXPECT_EQ(upgrade->GetPrice(index.i), index.price);
        EXPECT_EQ(upgrade->GetCurrencyType(index.i), index.currency);
        EXPECT_EQ(upgrade->GetPreviewSprite(index.i), index.sprite);
    }
}

TEST_F(UpgradeTest, LevellingUpStopsAtTheLastStage) {
    const auto upgrade = ThreeStages(1);
    int raised = 0;
    Engine::Subscription watch = upgrade->OnUpgraded().Subscribe([&raised] { ++raised; });
    upgrade->LevelUp();
    EXPECT_EQ(upgrade->UpgradeLevel(), 2);
    EXPECT_EQ(save_->upgradeLevel, 2) << "saved at once";
    EXPECT_EQ(raised, 1);

    EXPECT_TRUE(upgrade->IsMaxed());
    EXPECT_EQ(upgrade->NextStage(), nullptr);
    EXPECT_EQ(upgrade->GetNextStage(), nullptr);
    EXPECT_EQ(upgrade->NextStagePrice(), -1);
    // The level is already 2, the last index of three stages, so this call must change nothing and
    // tell nobody.
    upgrade->LevelUp();
    EXPECT_EQ(upgrade->UpgradeLevel(), 2);
    EXPECT_EQ(raised, 1) << "nothing to raise at the last stage";

    // Setting a level writes to the save object like LevelUp, but without the event.
    upgrade->SetUpgradeLevel(1);
    EXPECT_EQ(save_->upgradeLevel, 1);
    EXPECT_EQ(raised, 1) << "server values raise nothing";
    // The first reset goes from 1 to 0 and the second from 0 to 0. Both raise, which takes the
    // count from 1 to 3.
    upgrade->ResetLevel();
    upgrade->ResetLevel();
    EXPECT_EQ(save_->upgradeLevel, 0);
    EXPECT_EQ(raised, 3) << "a reset raises even when the level is 0 already";
}

TEST_F(UpgradeTest, ALevelOutsideTheStagesIsRepairedIntoThemWhenTheCurrentStageIsAsked) {
    struct Case {
        int saved;
        int repaired;
    };
    // The valid levels are 0 to 2: anything above goes to 2, anything below to 0. The last case is
    // the smallest int, written as a subtraction because 2147483648 does not fit an int literal,
    // even with a minus before it.
    const Case cases[] = {{7, 2}, {3, 2}, {-1, 0}, {-2147483647 - 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Without this the message of an earlier case would satisfy the check below.
        log().Clear();
        const auto typed = ThreeStages(c.saved);
        EXPECT_EQ(typed->GetPreviewSprite(c.saved), "");
        EXPECT_EQ(typed->GetCurrentStage(), typed->GetStage(c.repaired));
        EXPECT_EQ(save_->upgradeLevel, c.repaired) << "the repair is saved";
        EXPECT_TRUE(log().Contains(Engine::LogLevel::Log, kOutOfRange));

        // The first upgrade is already repaired, so the untyped CurrentStage needs a fresh one to
        // show that it repairs too. save_ now refers to the new upgrade's object.
        const auto base = ThreeStages(c.saved);
        EXPECT_EQ(base->CurrentStage(), &base->Stages()[static_cast<size_t>(c.repaired)]);
        EXPECT_EQ(save_->upgradeLevel, c.repaired);
    }
    log().Clear();
    const auto valid = ThreeStages(1);
    EXPECT_EQ(valid->GetCurrentStage(), valid->GetStage(1));
    EXPECT_FALSE(log().Contains(kOutOfRange));
}

TEST_F(UpgradeTest, AnUpgradeWithoutASaveObjectIsAtLevel0AndRefusesWrites) {
    TestUpgrade upgrade;
    upgrade.upgradeType = UpgradeType::FireRate;
    // With two stages level 1 would be valid, so the write is refused for the lack of a save
    // object and not for its range.
    upgrade.upgrades.resize(2);
    EXPECT_EQ(upgrade.UpgradeLevel(), 0);
    upgrade.SetUpgradeLevel(1);
    EXPECT_EQ(upgrade.UpgradeLevel(), 0);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "[Perks]: Upgrade FireRate has no save object yet"));

    // With no stages there is nothing to clamp to: the current stage is null, the currency falls
    // back to Money and the upgrade counts as maxed, so it offers no further level.
    TestUpgrade empty;
    EXPECT_EQ(empty.CurrentStage(), nullptr);
    EXPECT_EQ(empty.GetCurrentStage(), nullptr);
    EXPECT_EQ(empty.GetCurrencyType(0), CurrencyType::Money);
    EXPECT_TRUE(empty.IsMaxed());
}

TEST_F(UpgradeTest, BadRecordsStopAtTheirPlace) {
    struct Bad {
        const char* json;
        const char* where;
    };
    // The third record has both a bad upgradeType and an empty stage list, and the type is the one
    // reported, so it is checked first. In the last one the value is missing, and the error points
    // at the stage that lacks it, as an absent field has no place of its own.
    const Bad bad[] = {
        {R"({"upgrades": [{"type": "Nonsense", "upgradeType": "Damage", "upgrades": []}]})",
         "/upgrades/0/type"},
        {R"({"upgrades": [{"type": "TestUpgrade", "upgradeType": "Damage", "upgrades": []}]})",
         "/upgrades/0/upgrades: must hold at least one stage"},
        {R"({"upgrades": [{"type": "TestUpgrade", "upgradeType": "None", "upgrades": []}]})",
         "/upgrades/0/upgradeType"},
        {R"({"upgrades": [{"type": "TestUpgrade", "upgradeType": "Damage",
            "upgrades": [{"price": 1, "currencyType": "Gold", "value": 1}]}]})",
         "/upgrades/0/upgrades/0/currencyType"},
        {R"({"upgrades": [{"type": "TestUpgrade", "upgradeType": "Damage",
            "upgrades": [{"price": -1, "currencyType": "Money", "value": 1}]}]})",
         "/upgrades/0/upgrades/0/price"},
        {R"({"upgrades": [{"type": "TestUpgrade", "upgradeType": "Damage",
            "upgrades": [{"price": 1, "currencyType": "Money"}]}]})",
         "/upgrades/0/upgrades/0"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.json);
        EngineTest::ExpectContentError([&b] { ReadUpgrades(b.json); }, "upgrades.json", b.where);
    }
}

}  // namespace
}  // namespace FrameworkTest
