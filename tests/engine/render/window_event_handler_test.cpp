// The window's handling of SDL's events, without a window: close asks for the orderly quit, focus reaches
// the components, sizes of zero are ignored, input reaches Input in logical pixels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/window_event_handler.h"
#include "support/recorder.h"
#include "support/test_world.h"

namespace EngineTest {
namespace {

// Feeds hand-made SDL events to a WindowEventHandler and checks what comes out on the other side:
// the world's quit request, the components' focus calls, the window's size and letterbox, and
// Input's pointer state. This helper zeroes an event and fills in only the window fields, while
// tests build quit and mouse events themselves. Input needs a world step after Handle before its
// state is read.
SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

class WindowEvents : public ::testing::Test {
protected:
    // Input is static state, so it is reset on both sides of a test to keep a press from reaching
    // another one.
    void SetUp() override { Engine::Input::Reset(); }
    void TearDown() override { Engine::Input::Reset(); }

    // Declared before the world and so destroyed after it, because recorders in that world hold
    // its address.
    Journal journal;
    TestWorld tw;
    Engine::WindowEventHandler window{{540, 960}, {540, 960}};
};

TEST_F(WindowEvents, ClosingAsksTheWorldToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window.Handle(quit, tw.world());
    EXPECT_TRUE(tw.world().QuitRequested());
}

TEST_F(WindowEvents, FocusChangesReachLiveComponents) {
    Engine::GameObject::Create("Listener")->AddComponent<Recorder>(&journal, "L");
    // Drops whatever the recorder noted while being added, leaving only the focus calls to
    // compare.
    journal.clear();
    window.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), tw.world());
    window.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), tw.world());
    EXPECT_THAT(journal, ::testing::ElementsAre("L.Focus(false)", "L.Focus(true)"));
}

TEST_F(WindowEvents, AMinimisedOrZeroSizeWindowKeepsItsLastSize) {
    window.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 960), tw.world());
    window.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), tw.world());
    window.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0), tw.world());
    EXPECT_TRUE(window.minimized());
    EXPECT_EQ(window.windowSize(), (Engine::ScreenSize{1080, 960}));
    // The 540 × 960 picture already fills the height, so its scale is 1 and the spare width is
    // split: (1080 − 540) / 2 = 270 on each side.
    EXPECT_EQ(window.letterbox().OutputRect(), (Engine::ScreenRect{270, 0, 540, 960}));
    window.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED), tw.world());
    EXPECT_FALSE(window.minimized());
}

TEST_F(WindowEvents, PointerEventsArriveInLogicalPixelsThisFrame) {
    window.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 960), tw.world());
    tw.Step();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 370;
    press.button.y = 910;
    window.Handle(press, tw.world());
    tw.Step();
    EXPECT_TRUE(Engine::Input::PointerDown());
    // The left bar is taken off x, 370 − 270 = 100, and y is turned to count from the bottom, 960
    // − 910 = 50.
    EXPECT_EQ(Engine::Input::MousePosition(), glm::vec2(100.0f, 50.0f));
}

}  // namespace
}  // namespace EngineTest
