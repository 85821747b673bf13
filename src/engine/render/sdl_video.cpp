#include "engine/render/sdl_video.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/render/x11_error_guard.h"

namespace Engine {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Start(Driver driver, std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver == Driver::Offscreen ? "offscreen" : "");
    // The game pauses itself on focus loss; SDL must not also minimise a fullscreen window behind its back.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error != nullptr) *error = SDL_GetError();
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        if (error != nullptr) *error = IMG_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() {
    IMG_Quit();
    // SDL's X11 shutdown syncs each of its server connections, and on a dead server Xlib ends the process
    // from inside that call (the guard can only take over the connection behind the window). The process
    // is ending: the dead connections are left to it.
    if (X11ErrorGuard::Lost() == X11ErrorGuard::Loss::DisplayGone) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlVideo::DisplayAvailable() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

}  // namespace Engine
