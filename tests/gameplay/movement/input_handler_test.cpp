// Drags on the in-game page's full-screen area, through the event system, into the movement mode.
#include "movement_test.h"

namespace GameplayTest {
namespace {

TEST_F(MovementTest, AHalfScreenDragAtSensitivityTenMovesTheSquadFiveThenTheRoadStopsIt) {
    input_->dragSensitivity = 10.0f;
    StartRun(Type::Classic, 5.0f, 20.0f);  // bounds of 20 / 2.7, past 5
    // On the 400 x 300 screen this is 200 / 400 x 10 = 5 across and -60 / 300 x 10 = -2 down. Each
    // axis is divided by its own screen side.
    Drag({100.0f, 150.0f}, {300.0f, 90.0f});
    EXPECT_FLOAT_EQ(input_->LastDelta().x, 5.0f);
    EXPECT_FLOAT_EQ(input_->LastDelta().y, -2.0f);
    EXPECT_FLOAT_EQ(squad_->SquadX(), 5.0f);

    StartRun(Type::Classic);  // a road 5.4 wide
    Drag({100.0f, 150.0f}, {300.0f, 150.0f});
    EXPECT_FLOAT_EQ(squad_->SquadX(), 2.0f);
    // The move is -240 / 400 x 10 = -6. From the clamped 2 it reaches -4 and stops at -2; had the
    // first drag's overshoot been kept, 5 - 6 = -1 would show instead.
    Drag({300.0f, 150.0f}, {60.0f, 150.0f});
    EXPECT_FLOAT_EQ(squad_->SquadX(), -2.0f);
}

TEST_F(MovementTest, ThePressIsHeldFromDownToUp) {
    Engine::Input::InjectPointerDown({120.0f, 80.0f});
    Step();
    EXPECT_TRUE(input_->IsPressed());
    EXPECT_EQ(input_->PointerDownPosition(), glm::vec2(120.0f, 80.0f));
    Engine::Input::InjectPointerMove({160.0f, 80.0f});
    Step();
    EXPECT_TRUE(input_->IsPressed());
    Engine::Input::InjectPointerUp({160.0f, 80.0f});
    Step();
    EXPECT_FALSE(input_->IsPressed());
}

TEST_F(MovementTest, AScreenOfNoSizeGivesNoDragRatherThanAnEndlessOne) {
    StartRun(Type::Sideways);
    tw().platform().screen->SetSize(0, 0);
    Engine::PointerEventData data;
    data.delta = {50.0f, 20.0f};
    // Dividing 50 by a width of 0 would give infinity and throw the squad to the road's edge, so
    // the handler has to report a zero delta.
    input_->OnDrag(data);
    EXPECT_EQ(input_->LastDelta(), glm::vec2(0.0f));
    Step();
    EXPECT_EQ(squad_->SquadX(), 0.0f);
}

}  // namespace
}  // namespace GameplayTest
