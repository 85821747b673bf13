// A world with a loaded save and the two currencies in the controller, built from a small database.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/content_reader.h"
#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_database.h"
#include "framework/save/save_controller.h"
#include "framework/save/saved_containers.h"
#include "support/test_world.h"

namespace FrameworkTest {

class CurrencyTest : public EngineTest::WorldTest {
protected:
    static constexpr const char* kDatabase = R"({"currencies": [
        {"currencyType": "Money", "defaultAmount": 100, "icon": "icon_coin"},
        {"currencyType": "RewardPoints", "defaultAmount": 5, "icon": "icon_cash"}]})";

    std::filesystem::path SavePath() { return tw().platform().dataFolder / "save"; }

    static std::shared_ptr<Virelo::CurrencyDatabase> Database(const char* json = kDatabase) {
        const nlohmann::json document = nlohmann::json::parse(json);
        return Virelo::CurrencyDatabase::FromContent(Engine::ContentReader(document, "currencies.json"));
    }

    // Loads the save (with these containers already on disk, when given) and starts the controller.
    void Start(const std::map<int32_t, std::string>& saved = {}, const char* database = kDatabase) {
        if (!saved.empty()) VireloTest::WriteSavedContainers(SavePath(), saved);
        Virelo::SaveController::Init(0.0f, false);
        Virelo::CurrencyController::Init(Database(database));
    }

    // Writes the save file at once, as it stands.
    std::map<int32_t, std::string> SaveNow() {
        Virelo::SaveController::SaveGame(true, false);
        return VireloTest::SavedContainersByHash(SavePath());
    }
};

}  // namespace FrameworkTest
