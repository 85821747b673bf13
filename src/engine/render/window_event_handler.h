// What the game makes of SDL's events for its window, apart from the window itself (so it is testable
// without one): closing asks the world to quit in order, losing focus raises OnApplicationFocus(false)
// (and releases held input, whose releases will never arrive), gaining it raises OnApplicationFocus(true),
// resizes update the letterbox, and input goes through the letterbox into Input for this frame.
// A minimised or zero-size window keeps its last non-zero size, since the mapping divides by it.
#pragma once

#include <SDL.h>

#include "engine/input/sdl_input_translator.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/screen_metrics.h"

namespace Engine {

class World;

class WindowEventHandler {
public:
    WindowEventHandler(ScreenSize logical, ScreenSize windowSize);

    void Handle(const SDL_Event& event, World& world);

    ScreenSize logicalSize() const { return logical_; }
    ScreenSize windowSize() const { return windowSize_; }
    Letterbox letterbox() const { return Letterbox::Fit(windowSize_, logical_); }
    bool minimized() const { return minimized_; }

private:
    void Resized(int width, int height);

    ScreenSize logical_;
    ScreenSize windowSize_;
    bool minimized_ = false;
    SdlInputTranslator translator_;
};

}  // namespace Engine
