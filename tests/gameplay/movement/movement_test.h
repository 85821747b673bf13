// A game controller object with the movement manager over a Classic and a Sideways mode, a squad with no
// characters (its transform shows where it is placed), and a full-screen drag area on a 400 x 300 screen
// that the in-game pages hand the manager.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"
#include "gameplay/content/movement_mode_database.h"
#include "gameplay/content/road_data.h"
#include "gameplay/flow/flow_fakes.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_pages.h"
#include "gameplay/movement/input_handler.h"
#include "gameplay/movement/movement_manager.h"
#include "gameplay/movement/movement_mode.h"
#include "gameplay/movement/opposite_mover.h"
#include "gameplay/squad/player_behavior.h"

namespace GameplayTest {

class MovementTest : public EngineTest::UiTest {
protected:
    using Type = Virelo::MovementModeType;

    void SetUp() override {
        UiTest::SetUp();
        modes_->movementModes = {Data(Type::Classic, {true, 6.0f}, {false, 3.0f}),
                                 Data(Type::Sideways, {false, 6.0f}, {true, 10.0f})};
        Engine::GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();
        Engine::GameObject* area = Panel("Drag Area", OverlayCanvas(), {400.0f, 300.0f});
        area->AddComponent<Engine::Image>()->color = Engine::Color::Clear;
        input_ = area->AddComponent<Virelo::InputHandler>();
        auto pages = std::make_shared<FakePages>(journal_);
        pages->inputHandler = input_;
        Virelo::GamePages::Install(pages);
        squad_ = Engine::GameObject::Create("Squad")->AddComponent<Virelo::PlayerBehavior>();
        manager_ = Engine::GameObject::Create("Game Controller")->AddComponent<Virelo::MovementManager>();
        manager_->database = modes_;
        manager_->SetPlayer(squad_);
        Step();
    }
    void TearDown() override {
        Virelo::GameController::SetIsGameActive(false);
        UiTest::TearDown();
    }

    static Virelo::MovementModeData Data(Type type, Virelo::FloatToggle forward,
                                         Virelo::FloatToggle obstacles) {
        Virelo::MovementModeData data;
        data.movementModeType = type;
        data.forwardSpeed = forward;
        data.obstaclesMovementSpeed = obstacles;
        return data;
    }
    static Virelo::RoadData Road(float width) {
        Virelo::RoadData road;
        road.roadWidth = width;
        road.lengthAlongZ = 50.0f;
        return road;
    }
    static Virelo::MovementMode& Mode() {
        Virelo::MovementMode* mode = Virelo::MovementManager::CurrentMode();
        EXPECT_NE(mode, nullptr);
        return *mode;
    }

    // The level's load and start, as the level controller drives them, with the run then open.
    void StartRun(Type type, float spawnZ = 5.0f, float roadWidth = 5.4f) {
        ASSERT_TRUE(manager_->SetUp(type, Road(roadWidth)));
        Virelo::MovementManager::ResetMode();
        Virelo::MovementManager::SetSpawnPosition(spawnZ);
        Virelo::GameController::SetIsGameActive(true);
    }

    // A press, one move and a release on the drag area, dispatched in the next frame.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Engine::Input::InjectPointerDown(from);
        Engine::Input::InjectPointerMove(to);
        Engine::Input::InjectPointerUp(to);
        Step();
    }

    // Where the squad stands along the road; its x is the squad's SquadX.
    glm::vec3 SquadAt() const { return squad_->transform()->position(); }

    Journal journal_;
    std::shared_ptr<Virelo::MovementModeDatabase> modes_ = std::make_shared<Virelo::MovementModeDatabase>();
    Virelo::InputHandler* input_ = nullptr;
    Virelo::PlayerBehavior* squad_ = nullptr;
    Virelo::MovementManager* manager_ = nullptr;
};

}  // namespace GameplayTest
