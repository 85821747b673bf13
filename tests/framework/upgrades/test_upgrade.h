// An upgrade kind for tests, as a gameplay layer would write one: a float per stage, and a count of its
// post-initialisations. A second kind stands for "some other class" in typed lookups.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/content/content_reader.h"
#include "framework/upgrades/upgrade.h"
#include "framework/upgrades/upgrade_kind_registry.h"
#include "framework/upgrades/upgrades_database.h"

namespace FrameworkTest {

struct TestStage : Virelo::Upgrades::BaseUpgradeStage {
    float value = 0.0f;
};

class TestUpgrade : public Virelo::Upgrades::Upgrade<TestStage> {
public:
    int postInits = 0;

    void PostInit() override { ++postInits; }

    static std::shared_ptr<Virelo::Upgrades::BaseUpgrade> FromContent(const Engine::ContentReader& record) {
        auto upgrade = std::make_shared<TestUpgrade>();
        upgrade->ReadStages(record, [](const Engine::ContentReader& stageRecord, TestStage& stage) {
            stage.value = stageRecord.Get<float>("value");
        });
        return upgrade;
    }
};

class OtherUpgrade : public Virelo::Upgrades::Upgrade<Virelo::Upgrades::BaseUpgradeStage> {
public:
    void PostInit() override {}

    static std::shared_ptr<Virelo::Upgrades::BaseUpgrade> FromContent(const Engine::ContentReader& record) {
        auto upgrade = std::make_shared<OtherUpgrade>();
        upgrade->ReadStages(record, nullptr);
        return upgrade;
    }
};

inline void RegisterTestUpgradeKinds() {
    Virelo::Upgrades::UpgradeKindRegistry::Register("TestUpgrade", TestUpgrade::FromContent);
    Virelo::Upgrades::UpgradeKindRegistry::Register("OtherUpgrade", OtherUpgrade::FromContent);
}

inline std::shared_ptr<Virelo::Upgrades::UpgradesDatabase> ReadUpgrades(const char* json) {
    const nlohmann::json document = nlohmann::json::parse(json);
    return Virelo::Upgrades::UpgradesDatabase::FromContent(Engine::ContentReader(document, "upgrades.json"));
}

}  // namespace FrameworkTest
