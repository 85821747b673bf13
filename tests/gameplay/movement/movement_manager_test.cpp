// The movement manager and its two modes: the drag bounds, the forward run, placing the squad only while
// a run is open, the squad's running look, and the speed the road goes by.
#include <cmath>
#include <limits>

#include "gameplay/movement/classic_movement_mode.h"
#include "gameplay/movement/sideways_movement_mode.h"
#include "movement_test.h"

namespace GameplayTest {
namespace {

using Virelo::MovementManager;

TEST_F(MovementTest, DragsMoveTheSquadSidewaysWithinTheRoadInBothModes) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // This local type hides the fixture's Step(), and no frame runs in this test: HandleDrag has
    // to change the mode's position at once.
    struct Step {
        glm::vec2 delta;
        float x;
    };
    // A road 5.4 wide leaves the squad x from -2 to 2; the drag's y is ignored, and a drag that is no
    // number is dropped.
    const Step steps[] = {{{1.5f, 9.0f}, 1.5f},  {{1.0f, 0.0f}, 2.0f},  {{-10.0f, 0.0f}, -2.0f},
                          {{0.5f, 0.0f}, -1.5f}, {{kNaN, 0.0f}, -1.5f}, {{-kNaN, 1.0f}, -1.5f}};
    for (const Type type : {Type::Classic, Type::Sideways}) {
        ASSERT_TRUE(manager_->SetUp(type, Road(5.4f)));
        // Puts x back to 0 for each mode and gives z a value of its own, so a drag that leaked
        // into z would show.
        Mode().SetPosition({0.0f, 0.0f, 3.0f});
        for (const Step& step : steps) {
            // Each drag starts where the last one ended: 0 + 1.5 = 1.5, then 2.5 is cut to 2, then
            // -8 is cut to -2, then -1.5. A NaN let through would stay in x for good, since adding
            // to it gives NaN again.
            Mode().HandleDrag(step.delta);
            EXPECT_FLOAT_EQ(Mode().Position().x, step.x) << EnumName(type) << " after " << step.delta.x;
            EXPECT_EQ(Mode().Position().z, 3.0f);
        }
    }
    EXPECT_FLOAT_EQ(MovementManager::RoadWidth(), 5.4f);

    Virelo::SidewaysMovementMode sideways(modes_->movementModes[1], 5.4f);
    // The limits are worked out again when the width changes: 8.1 / 2.7 = 3 to each side, where
    // 5.4 gave 2.
    sideways.SetRoadWidth(8.1f);
    EXPECT_FLOAT_EQ(sideways.minX, -3.0f);
    EXPECT_FLOAT_EQ(sideways.maxX, 3.0f);
}

TEST_F(MovementTest, ClassicRunsOnItsForwardSpeedAndPlacesTheSquadOnlyDuringARun) {
    // The forward flag is off: the value still drives the run, and the squad keeps its standing look.
    modes_->movementModes[0].forwardSpeed = {false, 6.0f};
    StartRun(Type::Classic);
    EXPECT_FALSE(squad_->IsMoving());
    // The position is summed over 60 frames, 5 + 6 x 1 = 11, so the check allows for float
    // rounding.
    Step(60);
    EXPECT_NEAR(SquadAt().z, 11.0f, 1e-3f) << "one second at 6 from the spawn at 5";

    Virelo::GameController::SetIsGameActive(false);
    // A position the mode would not choose serves as a marker: if the squad were placed in the
    // next 30 frames, -1 would be overwritten. The mode keeps its own position, which must stay at
    // 11.
    squad_->transform()->SetPosition({0.0f, 0.0f, -1.0f});
    Step(30);
    EXPECT_EQ(SquadAt(), glm::vec3(0.0f, 0.0f, -1.0f)) << "no run: not placed";
    EXPECT_NEAR(Mode().Position().z, 11.0f, 1e-3f) << "no run: no advance";
}

TEST_F(MovementTest, SidewaysKeepsTheSquadAtTheSpawnForTheWholeRun) {
    StartRun(Type::Sideways, 12.0f);
    for (int i = 0; i < 5; ++i) {
        // Five drags of 0.3 add up to 1.5, short of the limit at 2, so the final x shows that each
        // of them counted. The z is compared exactly because nothing may be added to it.
        Mode().HandleDrag({0.3f, 0.0f});
        Step(24);
        EXPECT_EQ(SquadAt().z, 12.0f);
    }
    EXPECT_FLOAT_EQ(squad_->SquadX(), 1.5f);
}

TEST_F(MovementTest, TheSpawnIsTakenBetweenRunsOnly) {
    ASSERT_TRUE(manager_->SetUp(Type::Sideways, Road(5.4f)));
    Mode().HandleDrag({1.0f, 0.0f});
    // Taking a spawn replaces the whole position, so the x of 1 from the drag goes back to 0 along
    // with the new z.
    MovementManager::SetSpawnPosition(7.0f);
    EXPECT_EQ(Mode().Position(), glm::vec3(0.0f, 0.0f, 7.0f));

    Virelo::GameController::SetIsGameActive(true);
    MovementManager::SetSpawnPosition(20.0f);
    EXPECT_EQ(Mode().Position(), glm::vec3(0.0f, 0.0f, 7.0f));
    // A reset works during a run as well, and it goes to the origin rather than to the last spawn
    // at 7. That is why StartRun resets first, sets the spawn next and opens the run last.
    MovementManager::ResetMode();
    EXPECT_EQ(Mode().Position(), glm::vec3(0.0f));
}

TEST_F(MovementTest, TheModeSetsTheSquadRunningOrStandingByItsForwardFlag) {
    ASSERT_TRUE(manager_->SetUp(Type::Classic, Road(5.4f)));
    EXPECT_TRUE(squad_->IsMoving());
    ASSERT_TRUE(manager_->SetUp(Type::Sideways, Road(5.4f)));
    EXPECT_FALSE(squad_->IsMoving());

    // A squad that joins after the mode takes the same look.
    auto* late = Engine::GameObject::Create("Late Squad")->AddComponent<Virelo::PlayerBehavior>();
    // The mode goes back to Classic before the new squad is handed over, since under Sideways the
    // running look would be off and the check could not tell whether SetPlayer applied it.
    ASSERT_TRUE(manager_->SetUp(Type::Classic, Road(5.4f)));
    manager_->SetPlayer(late);
    EXPECT_TRUE(late->IsMoving());
    EXPECT_EQ(MovementManager::Player(), late);

    MovementManager::StopAll();
    EXPECT_FALSE(late->IsMoving());
}

TEST_F(MovementTest, AModeThatCannotBeMadeLeavesNoneAndNamesTheType) {
    // A working mode is in place first, so the null check further down shows that a failed SetUp
    // drops the old mode instead of leaving it in charge of the wrong level.
    ASSERT_TRUE(manager_->SetUp(Type::Classic, Road(5.4f)));
    // Removes the Sideways entry, the last of the two the fixture adds.
    modes_->movementModes.pop_back();
    EXPECT_FALSE(manager_->SetUp(Type::Sideways, Road(5.4f)));
    EXPECT_TRUE(log().Contains(
        Engine::LogLevel::Error,
        "[MovementManager] There is no movement mode 'Sideways' - the level cannot be played"));
    EXPECT_EQ(MovementManager::CurrentMode(), nullptr);
    EXPECT_FALSE(manager_->SetUp(static_cast<Type>(0), Road(5.4f)));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "no movement mode '0'"));

    // Without a mode the manager stands idle: nothing to place, drag, reset or go by.
    Virelo::GameController::SetIsGameActive(true);
    // The drag below also runs a frame with the run open, so a squad placed without a mode would
    // lose this -1.
    squad_->transform()->SetPosition({0.0f, 0.0f, -1.0f});
    Drag({100.0f, 150.0f}, {300.0f, 150.0f});
    MovementManager::ResetMode();
    MovementManager::SetSpawnPosition(3.0f);
    EXPECT_EQ(SquadAt(), glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(MovementManager::CurrentSpeed(), 0.0f);
}

TEST_F(MovementTest, TheRoadGoesByAtTheForwardSpeedInClassicPlusTheObstacleSpeed) {
    struct Case {
        Type type;
        Virelo::FloatToggle forward;
        Virelo::FloatToggle obstacles;
        float speed;
    };
    // Classic counts its forward value even with the flag off, 8 + 3 = 11, while Sideways leaves
    // it out and goes by the obstacles' 7. An obstacle speed counts when its flag is on. The sum
    // has a floor of 0: 2 - 5 = -3 gives 0.
    const Case cases[] = {{Type::Classic, {true, 8.0f}, {false, 3.0f}, 8.0f},
                          {Type::Classic, {false, 8.0f}, {true, 3.0f}, 11.0f},
                          {Type::Sideways, {true, 8.0f}, {true, 7.0f}, 7.0f},
                          {Type::Sideways, {false, 0.0f}, {false, 7.0f}, 0.0f},
                          {Type::Classic, {true, 2.0f}, {true, -5.0f}, 0.0f}};
    for (const Case& c : cases) {
        // The list holds one entry, so Sideways sits at index 0 here and at 1 in the fixture.
        // SetUp must find a mode by its type, not by its place.
        modes_->movementModes = {Data(c.type, c.forward, c.obstacles)};
        ASSERT_TRUE(manager_->SetUp(c.type, Road(5.4f)));
        EXPECT_EQ(MovementManager::CurrentSpeed(), c.speed) << EnumName(c.type) << " " << c.speed;
    }
}

TEST_F(MovementTest, WithoutAnInGameDragInputTheLevelStillPlaysAndSaysSoOnce) {
    Virelo::GamePages::Install(std::make_shared<FakePages>(journal_));
    // Two loads against a list of exactly one warning: a warning per load would fail the
    // comparison.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(manager_->SetUp(Type::Classic, Road(5.4f)));
    EXPECT_EQ(log().Lines(Engine::LogLevel::Warning),
              std::vector<std::string>{"[MovementManager] The in-game page has no input handler"});
    EXPECT_EQ(manager_->ListenedInput(), nullptr);
    Drag({100.0f, 150.0f}, {300.0f, 150.0f});
    EXPECT_EQ(Mode().Position().x, 0.0f);

    // A page that comes later is listened to at the next load, once.
    auto pages = std::make_shared<FakePages>(journal_);
    pages->inputHandler = input_;
    Virelo::GamePages::Install(pages);
    // The second load must not subscribe again. The drag is 200 / 400 = 0.5, and a handler
    // subscribed twice would move the squad by 1.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(manager_->SetUp(Type::Classic, Road(5.4f)));
    EXPECT_EQ(manager_->ListenedInput(), input_);
    Drag({100.0f, 150.0f}, {300.0f, 150.0f});
    EXPECT_FLOAT_EQ(Mode().Position().x, 0.5f) << "one drag, heard once";
}

TEST_F(MovementTest, DestroyedTheManagerDropsItsModeMoversAndDrags) {
    ASSERT_TRUE(manager_->SetUp(Type::Sideways, Road(5.4f)));
    auto* mover = Engine::GameObject::Create("Mover")->AddComponent<Virelo::OppositeMover>();
    mover->Register();
    // The destruction is carried out by the frame that follows, so the static state is checked
    // after Step. The mover's own object stays alive; it is the registry that has to be emptied.
    Engine::Object::Destroy(manager_->gameObject());
    Step();
    EXPECT_EQ(MovementManager::CurrentMode(), nullptr);
    EXPECT_TRUE(MovementManager::Movers().empty());
    Drag({100.0f, 150.0f}, {300.0f, 150.0f});  // heard by nobody
    // The handler sits on the drag area and outlives the manager. Its delta proves that the drag
    // was dispatched, so a subscription left behind would have called into the destroyed manager.
    EXPECT_EQ(input_->LastDelta(), glm::vec2(0.5f, 0.0f));
}

}  // namespace
}  // namespace GameplayTest
