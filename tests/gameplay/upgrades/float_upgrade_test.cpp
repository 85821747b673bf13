// The float-valued upgrade: stage values clamped into the stages, the value of the saved level, and its
// authored records.
#include "gameplay/upgrades/float_upgrade.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gameplay/progress/progress_test.h"
#include "support/content_error_expectations.h"

namespace GameplayTest {
namespace {

using Virelo::FloatUpgrade;
using Virelo::Upgrades::UpgradeType;

class FloatUpgradeTest : public ProgressTest {};

TEST_F(FloatUpgradeTest, StageValuesAreClampedIntoTheStagesAndFollowTheSavedLevel) {
    // The saved record is handed to Start() under the hashed key "upgrades:Damage", so the upgrade
    // begins at level 1 instead of 0.
    Start({{Engine::KeyHash("upgrades:Damage"), R"({"upgradeLevel":1})"}});
    const std::shared_ptr<FloatUpgrade> damage = Upgrade(UpgradeType::Damage);
    ASSERT_NE(damage, nullptr);
    // Stage indices run from 0 to 2 with values 1, 2 and 3; -1 reads as the first stage and 3 as
    // the last.
    EXPECT_FLOAT_EQ(damage->StageValue(-1), 1.0f);
    EXPECT_FLOAT_EQ(damage->StageValue(2), 3.0f);
    EXPECT_FLOAT_EQ(damage->StageValue(3), 3.0f);
    EXPECT_FLOAT_EQ(damage->CurrentValue(), 2.0f);
    // Raises the level from 1 to 2, the last stage.
    damage->LevelUp();
    EXPECT_FLOAT_EQ(damage->CurrentValue(), 3.0f);
    damage->SetUpgradeLevel(-8);
    EXPECT_FLOAT_EQ(damage->CurrentValue(), 1.0f) << "a broken saved level reads as the nearest stage";
}

TEST_F(FloatUpgradeTest, AStageNeedsAFiniteValue) {
    // The records name the type "FloatUpgrade", which has to be registered before the database
    // reads them.
    FloatUpgrade::Register();
    // The first stage of each record is valid and the second is not: 1e300 is a proper JSON number
    // but too large for a float, and the other record has no value at all.
    const char* records[] = {
        R"({"upgrades": [{"type": "FloatUpgrade", "upgradeType": "Damage", "upgrades": [
            {"price": 0, "currencyType": "Money", "value": 1}, {"price": 5, "currencyType": "Money", "value": 1e300}]}]})",
        R"({"upgrades": [{"type": "FloatUpgrade", "upgradeType": "Damage", "upgrades": [
            {"price": 0, "currencyType": "Money", "value": 1}, {"price": 5, "currencyType": "Money"}]}]})",
    };
    for (const char* json : records) {
        const nlohmann::json document = nlohmann::json::parse(json);
        // The error must name the file and point at the second stage of the first upgrade.
        EngineTest::ExpectContentError(
            [&] {
                Virelo::Upgrades::UpgradesDatabase::FromContent(
                    Engine::ContentReader(document, "upgrades.json"));
            },
            "upgrades.json", "/upgrades/0/upgrades/1");
    }
}

}  // namespace
}  // namespace GameplayTest
