// Input as game code reads it, frame by frame: events injected now are seen from the next frame on.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

using Engine::Input;
using Engine::KeyCode;

// Input keeps its state in statics shared by the whole process. Clearing it on both sides of a
// test stops a held key or a waiting event from reaching the next test, in this fixture or
// another.
class InputTest : public WorldTest {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, APressIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    // An injected event waits until Step starts the next frame, so a query made straight after it
    // still sees the old state.
    Input::InjectPointerDown({100.0f, 200.0f});
    EXPECT_FALSE(Input::PointerDown()) << "not before the next frame";
    Step();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::MousePosition(), glm::vec2(100.0f, 200.0f));
    Step();
    // The down flag marks only the frame of the press, while held stays true until a release
    // arrives.
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    Input::InjectPointerUp({100.0f, 200.0f});
    Step();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    Step();
    EXPECT_FALSE(Input::PointerUp());
}

// The down and up flags each record that something happened during the frame, while the held state
// is what remains after the last event. A tap shorter than a frame is therefore not lost, although
// held is never seen as true. Mouse button 0 answers for the pointer.
TEST_F(InputTest, ATapWithinOneFrameIsDownAndUpTogether) {
    Input::InjectPointerDown({5.0f, 5.0f});
    Input::InjectPointerUp({5.0f, 5.0f});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, FrameEventsKeepThisFramesPointerEventsInOrder) {
    using Engine::InputEventType;
    Input::InjectPointerDown({1.0f, 1.0f});
    Input::InjectPointerUp({1.0f, 1.0f});
    Input::InjectPointerDown({2.0f, 2.0f});
    Input::InjectPointerDown({2.0f, 2.0f});  // already held: not a second press
    Input::InjectKeyDown(KeyCode::Space);    // not a pointer event
    Input::InjectWheel({0.0f, 1.0f});
    Input::InjectFocusLost();  // releases the held button
    Step();
    const auto& events = Input::FrameEvents();
    // Seven calls leave five events: the repeated press and the key are left out, and the loss of
    // focus appears as a PointerUp. This has to be an ASSERT, because a longer list would make the
    // loop read past the end of expected.
    ASSERT_EQ(events.size(), 5u);
    const InputEventType expected[] = {InputEventType::PointerDown, InputEventType::PointerUp,
                                       InputEventType::PointerDown, InputEventType::Wheel,
                                       InputEventType::PointerUp};
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].type, expected[i]) << i;
    EXPECT_EQ(events[2].position, glm::vec2(2.0f, 2.0f));
    EXPECT_EQ(events[3].wheel, glm::vec2(0.0f, 1.0f));
    Step();
    EXPECT_TRUE(Input::FrameEvents().empty());
}

TEST_F(InputTest, DragDeltaCountsOnlyMovementWhileHeld) {
    Input::InjectPointerMove({10.0f, 10.0f});
    Step();
    // The pointer starts at the origin after a reset, so the first move counts in full.
    EXPECT_EQ(Input::PointerDelta(), glm::vec2(10.0f, 10.0f));
    EXPECT_EQ(Input::DragDelta(), glm::vec2(0.0f));

    Input::InjectPointerDown({300.0f, 40.0f});  // a finger lands elsewhere: no drag
    Input::InjectPointerMove({310.0f, 45.0f});
    Input::InjectPointerMove({330.0f, 35.0f});
    Step();
    // The drag is measured from where the press landed: (330, 35) - (300, 40) = (30, -5). The jump
    // from (10, 10) to the landing point is left out, and the two moves within the frame add up.
    EXPECT_EQ(Input::DragDelta(), glm::vec2(30.0f, -5.0f));
    Step();
    EXPECT_EQ(Input::DragDelta(), glm::vec2(0.0f)) << "a still finger drags nothing";
    EXPECT_TRUE(Input::PointerHeld());
}

TEST_F(InputTest, WheelAndTextGatherOverAFrameAndStartAfreshTheNext) {
    Input::InjectWheel({0.0f, 1.0f});
    Input::InjectWheel({0.0f, 2.0f});
    Input::InjectText("h\xC3\xA9");
    Input::InjectText("!");
    Step();
    // Wheel steps within a frame are summed, 1 + 2 = 3, and text pieces are joined in the order
    // they came.
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0.0f, 3.0f));
    EXPECT_EQ(Input::InputString(), "h\xC3\xA9!");
    Step();
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0.0f));
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, KeysDownHeldUpAndReleasedWhenFocusIsLost) {
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectKeyDown(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    Input::InjectKeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    Input::InjectPointerDown({1.0f, 1.0f});
    Step();
    // Space has been held since the first step and the pointer since the last one. Losing focus
    // releases both, and game code sees ordinary up flags on the next frame.
    Input::InjectFocusLost();
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space)) << "its release would never arrive";
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, AutoRepeatIsSeenOnlyAsARepeatOfAHeldKey) {
    Input::InjectKeyDown(KeyCode::Backspace);
    Step();
    EXPECT_TRUE(Input::GetKeyDownOrRepeat(KeyCode::Backspace)) << "the press itself";
    Step();
    EXPECT_FALSE(Input::GetKeyDownOrRepeat(KeyCode::Backspace)) << "held, nothing repeated";
    // Two repeats in one frame give the same answer as one, since the query only tells whether the
    // key was pressed or repeated.
    Input::InjectKeyRepeat(KeyCode::Backspace);
    Input::InjectKeyRepeat(KeyCode::Backspace);
    Step();
    EXPECT_TRUE(Input::GetKeyDownOrRepeat(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace)) << "a repeat is not a new press";
    Step();
    EXPECT_FALSE(Input::GetKeyDownOrRepeat(KeyCode::Backspace)) << "one frame only";

    Input::InjectKeyUp(KeyCode::Backspace);
    Step();
    // A repeat counts only for a key that is held; it cannot press one, so GetKey stays false as
    // well.
    Input::InjectKeyRepeat(KeyCode::Backspace);
    Step();
    EXPECT_FALSE(Input::GetKeyDownOrRepeat(KeyCode::Backspace)) << "a stray repeat of a released key";
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
}

}  // namespace
}  // namespace EngineTest
