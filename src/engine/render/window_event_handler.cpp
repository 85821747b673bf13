/*
 * Sorts each SDL event into a quit request, a focus change, a size or minimised-state update, or
 * queued input, which is mapped with the window size stored at that moment.
 */
#include "engine/render/window_event_handler.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace Engine {

// windowSize_ starts as the logical size, because Resized ignores a zero or negative size and
// would otherwise leave nothing to map with.
WindowEventHandler::WindowEventHandler(ScreenSize logical, ScreenSize windowSize)
    : logical_(logical), windowSize_(logical) {
    Resized(windowSize.width, windowSize.height);
}

void WindowEventHandler::Resized(int width, int height) {
    if (width <= 0 || height <= 0) return;
    windowSize_ = {width, height};
}

void WindowEventHandler::Handle(const SDL_Event& event, World& world) {
    if (event.type == SDL_QUIT) {
        world.RequestQuit();
        return;
    }
    if (event.type != SDL_WINDOWEVENT) {
        if (auto input = translator_.Translate(event, letterbox())) Input::Queue(std::move(*input));
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            world.RequestQuit();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::Queue(InputEvent{InputEventType::FocusLost, {}, 0, {}, KeyCode::Escape, {}});
            world.RaiseApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.RaiseApplicationFocus(true);
            break;
        // SDL can send both events for one resize; storing the same size twice changes nothing.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            Resized(event.window.data1, event.window.data2);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        // Maximising also ends the minimised state, so it clears the flag like a restore.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimized_ = false;
            break;
        default:
            break;
    }
}

}  // namespace Engine
