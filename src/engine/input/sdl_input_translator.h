// Turns SDL's events into InputEvents in logical screen pixels (origin bottom-left, y up), through the
// window's letterbox. The pointer is the mouse or the first finger down: a second finger is ignored until
// the first lifts. SDL also reports each touch as a synthetic mouse event (which == SDL_TOUCH_MOUSEID);
// those are dropped, so a tap counts once. Key repeats pass as KeyDown events marked as repeats, which
// the input layer keeps apart from presses.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/input_event.h"
#include "engine/platform/letterbox.h"

namespace Engine {

class SdlInputTranslator {
public:
    // Nothing for events that are not input, or that the game does not read.
    std::optional<InputEvent> Translate(const SDL_Event& event, const Letterbox& box);

    static std::optional<KeyCode> MapKey(SDL_Keycode key);

private:
    static glm::vec2 ToLogicalUp(const Letterbox& box, glm::vec2 windowPixel);
    std::optional<SDL_FingerID> finger_;
};

}  // namespace Engine
