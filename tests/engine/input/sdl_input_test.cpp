// SDL's events through the window's letterbox into Input: mouse and touch counted once, positions in
// logical pixels with y up, bars outside the screen.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/sdl_input_translator.h"
#include "engine/platform/letterbox.h"

namespace EngineTest {
namespace {

using Engine::InputEventType;
using Engine::Letterbox;
using Engine::SdlInputTranslator;

// Builds a mouse event in window pixels, with y counted down from the top as SDL does. The which
// field names the mouse, and SDL_TOUCH_MOUSEID there marks an event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels, again with y
// down.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(Letterbox, FitsTheLogicalScreenCentredBetweenBars) {
    // The scale is the smaller of 1080 / 540 = 2 and 960 / 960 = 1, so the whole logical screen
    // fits. The 540 pixels of width left over are split into two bars of 270.
    const Letterbox wide = Letterbox::Fit({1080, 960}, {540, 960});
    EXPECT_FLOAT_EQ(wide.scale, 1.0f);
    EXPECT_EQ(wide.OutputRect(), (Engine::ScreenRect{270, 0, 540, 960}));

    // Here the width decides: 270 / 540 = 0.5. The picture is 960 * 0.5 = 480 high, and half of
    // the remaining 480 puts its top at 240.
    const Letterbox tall = Letterbox::Fit({270, 960}, {540, 960});
    EXPECT_FLOAT_EQ(tall.scale, 0.5f);
    EXPECT_EQ(tall.OutputRect(), (Engine::ScreenRect{0, 240, 270, 480}));
    // The middle of the output maps to the middle of the logical screen: (480 - 240) / 0.5 = 480.
    EXPECT_EQ(tall.OutputToLogical({135.0f, 480.0f}), glm::vec2(270.0f, 480.0f));

    const Letterbox minimised = Letterbox::Fit({0, 0}, {540, 960});
    EXPECT_FLOAT_EQ(minimised.scale, 1.0f) << "no division by a zero size";
}

TEST(SdlInput, MouseMapsThroughTheLetterboxToLogicalPixelsWithYUp) {
    SdlInputTranslator translator;
    const Letterbox box = Letterbox::Fit({1080, 960}, {540, 960});  // bars of 270 on each side

    const auto down = translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 370, 910), box);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEventType::PointerDown);
    // x is 370 less the 270 of the left bar, and y is turned over: 960 - 910 = 50.
    EXPECT_EQ(down->position, glm::vec2(100.0f, 50.0f));

    const auto inBar = translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 10, 0, 0, SDL_BUTTON_RIGHT), box);
    ASSERT_TRUE(inBar);
    // SDL numbers the right button 3, while Input counts left as 0 and right as 1.
    EXPECT_EQ(inBar->button, 1);
    // The position is not clamped to the screen: 10 - 270 = -260.
    EXPECT_LT(inBar->position.x, 0.0f) << "a bar is outside the screen, so nothing there is pressed";
    EXPECT_EQ(inBar->position.y, 960.0f);
}

TEST(SdlInput, ATouchCountsOnceAndOnlyTheFirstFingerIsThePointer) {
    SdlInputTranslator translator;
    const Letterbox box = Letterbox::Fit({540, 960}, {540, 960});

    // SDL can report one touch both as a finger event and as a mouse event, so the mouse copy is
    // dropped or the press would count twice.
    EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID), box))
        << "SDL's mouse copy of a touch";
    const auto down = translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), box);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEventType::PointerDown);
    // The fractions are scaled by the window size, then y is turned over: 0.25 * 960 = 240 from
    // the top is 720 from the bottom.
    EXPECT_EQ(down->position, glm::vec2(270.0f, 720.0f));

    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), box)) << "a second finger";
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.1f), box));
    const auto move = translator.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), box);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->position, glm::vec2(270.0f, 480.0f));
    const auto up = translator.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), box);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, InputEventType::PointerUp);
    // The translator remembers which finger is the pointer, and only that finger's release lets
    // another one take over.
    EXPECT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), box)) << "free again";
}

TEST(SdlInput, KeyRepeatsAreMarkedAndUnreadKeysAreDropped) {
    SdlInputTranslator translator;
    const Letterbox box;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    const auto escape = translator.Translate(key, box);
    ASSERT_TRUE(escape);
    EXPECT_EQ(escape->key, Engine::KeyCode::Escape);
    EXPECT_FALSE(escape->repeat);
    // SDL sends auto-repeat as a further key-down with this field set. The translated type stays
    // KeyDown, so readers must look at the repeat flag to tell it from a press.
    key.key.repeat = 1;
    const auto repeated = translator.Translate(key, box);
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->type, InputEventType::KeyDown);
    EXPECT_TRUE(repeated->repeat);
    key.key.repeat = 0;
    key.key.keysym.sym = SDLK_F7;
    // A key with no KeyCode to map to gives no event at all.
    EXPECT_FALSE(translator.Translate(key, box));
}

}  // namespace
}  // namespace EngineTest
