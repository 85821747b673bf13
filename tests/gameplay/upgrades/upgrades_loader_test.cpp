// The authored upgrades database, read at start-up into the upgrades controller.
#include "gameplay/upgrades/upgrades_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content_library.h"
#include "gameplay/progress/progress_test.h"
#include "support/content_error_expectations.h"

namespace GameplayTest {
namespace {

using Virelo::FloatUpgrade;
using Virelo::Upgrades::UpgradeType;

class UpgradesLoaderTest : public ProgressTest {
protected:
    void SetUp() override { Start({}, nullptr); }
};

// Loads the shipped database once, then walks each upgrade from its untouched state to its last
// stage. The record is compared only after that, so the loop's level-ups are part of what is
// checked.
TEST_F(UpgradesLoaderTest, TheAuthoredUpgradesStartAtTheRecordsDefaultsAndRiseStageByStage) {
    Virelo::UpgradesLoader::LoadAndInit();
    struct Expected {
        UpgradeType type;
        float firstValue;
        const char* icon;
    };
    const Expected expected[] = {{UpgradeType::Damage, 1.0f, "icon_damage"},
                                 {UpgradeType::FireRate, 2.0f, "icon_fire_rate"},
                                 {UpgradeType::PlayerHealth, 10.0f, "icon_health"}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(Virelo::Upgrades::UpgradeTypeName(e.type));
        const std::shared_ptr<FloatUpgrade> upgrade = Upgrade(e.type);
        ASSERT_NE(upgrade, nullptr);
        // Two stages are the least that let the comparison with the previous stage run at all;
        // with one, the rise would go unchecked.
        ASSERT_GE(upgrade->StagesCount(), 2);
        EXPECT_EQ(upgrade->UpgradeLevel(), 0);
        EXPECT_FLOAT_EQ(upgrade->CurrentValue(), e.firstValue);
        EXPECT_EQ(upgrade->GetPrice(0), 0) << "the first stage is owned from the start";
        for (int i = 0; i < upgrade->StagesCount(); ++i) {
            EXPECT_EQ(upgrade->GetPreviewSprite(i), e.icon);
            // Stage 0 has no stage before it and costs nothing, so both strict checks begin at
            // stage 1.
            if (i == 0) continue;
            EXPECT_GT(upgrade->StageValue(i), upgrade->StageValue(i - 1)) << "stage " << i;
            EXPECT_GT(upgrade->GetPrice(i), 0) << "stage " << i;
        }
        // Buying through every stage leaves the last one maxed.
        while (!upgrade->IsMaxed())
            upgrade->LevelUp();
        // Levels count from 0, so an upgrade with three stages ends at level 2.
        EXPECT_EQ(upgrade->UpgradeLevel(), upgrade->StagesCount() - 1);
    }
    Virelo::SaveDataController& record = Record();
    record.Snapshot();
    // Damage has been bought up to its last stage by now, so the record has to follow the
    // purchases and not just hold the starting 1.0.
    EXPECT_FLOAT_EQ(record.DamageValue(), Upgrade(UpgradeType::Damage)->CurrentValue());
    EXPECT_FALSE(log().Contains(Engine::LogLevel::Error, "[Perks]"));
}

TEST_F(UpgradesLoaderTest, ABadDatabaseStopsWithItsFileAndPlace) {
    const std::filesystem::path root = tw().platform().dataFolder / "content";
    std::filesystem::create_directories(root);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(root / "upgrades.json") << R"({"upgrades": [{"type": "FloatUpgrade", "upgradeType": "Speed",
        "upgrades": [{"price": 0, "currencyType": "Money", "value": 1}]}]})";
    Engine::ContentLibrary::SetRoot(root);
    // The expected place counts entries from 0: the bad "Speed" stands in the first one, hence
    // /upgrades/0/upgradeType.
    EngineTest::ExpectContentError([] { Virelo::UpgradesLoader::LoadAndInit(); }, "upgrades.json",
                                   "/upgrades/0/upgradeType");
    // The content root is set through a static call and outlives the fixture, so it is put back
    // for tests that run later in the same process.
    Engine::ContentLibrary::SetRoot(KESTRUN_ASSETS_DIR);
}

}  // namespace
}  // namespace GameplayTest
