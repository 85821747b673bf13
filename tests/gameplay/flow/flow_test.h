// A game scene reduced to the flow: a loaded save, the currencies and the upgrades, the controller object
// with a fake level controller, the upgrades controller and GameController, and fake pages and account
// installed. The controller has entered the main menu when a test starts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/content_reader.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "framework/floating_text/floating_text_controller.h"
#include "framework/particles/particles_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "framework/upgrades/upgrades_database.h"
#include "gameplay/flow/flow_fakes.h"
#include "gameplay/flow/game_account.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/progress/progress_test.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace GameplayTest {

class FlowTest : public ProgressTest {
public:
    // The squad reaching the level's kept first-stage finish.
    static void ReachFinish() {
        Virelo::LevelProgressGuard::OnFinishReached(Engine::GameObject::Find("Finish"));
    }

protected:
    void SetUp() override { Build(); }

    using Configure = std::function<void(Virelo::GameController&)>;

    // With a stored level index on disk when given; `configure` sets the controller up before it wakes.
    void Build(std::optional<int> storedIndex = std::nullopt,
               std::shared_ptr<Virelo::GameData> data = nullptr, const Configure& configure = {}) {
        std::map<int32_t, std::string> saved;
        if (storedIndex) saved[LevelNumberHash()] = nlohmann::json{{"levelNumber", *storedIndex}}.dump();
        Start(saved, nullptr);
        Virelo::FloatUpgrade::Register();
        const nlohmann::json upgradeList = nlohmann::json::parse(kUpgrades);
        auto database = Virelo::Upgrades::UpgradesDatabase::FromContent(
            Engine::ContentReader(upgradeList, "upgrades.json"));

        pages_ = std::make_shared<FakePages>(journal_);
        account_ = std::make_shared<FakeAccount>(journal_);
        Virelo::GamePages::Install(pages_);
        Virelo::GameAccount::Install(account_);

        tw().world().BeginCreationBatch();
        Engine::GameObject* object = Engine::GameObject::Create("Game Controller");
        finish_ = Engine::GameObject::Create("Finish");
        object->AddComponent<Virelo::ParticlesController>();
        object->AddComponent<Virelo::FloatingTextController>();
        levels_ = object->AddComponent<FakeLevelController>();
        levels_->journal = &journal_;
        levels_->finish = finish_;
        object->AddComponent<Virelo::UpgradesController>()->upgradesDatabase = database;
        controller_ = object->AddComponent<Virelo::GameController>();
        controller_->data = std::move(data);
        if (configure) configure(*controller_);
        tw().world().EndCreationBatch();
        Step();  // the controller enters the main menu
        journal_.clear();
    }

    static int StoredIndex() { return Virelo::GameController::StoredLevelIndex(); }
    static float TimeScale() { return Engine::Time::TimeScale(); }

    Journal journal_;
    std::shared_ptr<FakePages> pages_;
    std::shared_ptr<FakeAccount> account_;
    FakeLevelController* levels_ = nullptr;
    Virelo::GameController* controller_ = nullptr;
    Engine::GameObject* finish_ = nullptr;
};

}  // namespace GameplayTest
