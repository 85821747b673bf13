// Keeps Xlib from ending the process when the game's window or its X display goes away underneath it (a
// window destroyed by another client, a server that died, a lost connection). Xlib's default handlers print
// and exit(1) from inside whatever X call noticed, skipping the orderly quit and losing the run; with the
// guard installed the call fails quietly and the window's event pump turns the loss into the quit a window
// close takes.
//
// Handlers: XSetErrorHandler takes protocol errors. One naming the watched window (BadWindow, BadDrawable,
// or any other on its id, such as a shared-memory put to a window that is gone) marks the window lost;
// other errors are only counted, for the main thread to log. XSetIOErrorHandler marks the display lost, and
// XSetIOErrorExitHandler (libX11 1.7 and later) replaces Xlib's exit after it with a return, so later X
// calls fail at once. The handlers only store what they saw: the orderly quit does not run inside Xlib's
// callbacks, where an X request would re-enter Xlib and game code would run in the middle of an X call.
//
// At shutdown SDL puts back the error handler it found at start (Xlib's default) before it closes the
// display, so the errors of a lost window's last requests (destroying it) are collected by Settle() once
// the window is destroyed, while the guard's handler is still in place. The IO handlers stay; SDL's own
// shutdown of a dead display is skipped (see SdlVideo), since it syncs connections the guard cannot
// reach, and Xlib would exit there. Not an X11 window (Wayland, the offscreen driver): nothing is
// installed. X calls come from the main thread only (SDL's rule).
#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace Engine {

class X11ErrorGuard {
public:
    enum class Loss { Nothing, WindowGone, DisplayGone };

    // Installs the handlers and watches `window`'s X id. False when it is not an X11 window.
    static bool Watch(SDL_Window* window);

    // Waits for the server's answers to the requests sent so far, so their errors reach the guard's handler;
    // then forgets the display. Call once the watched window is destroyed, before SDL's video shuts down.
    static void Settle();

    static Loss Lost();
    // What was lost, in words for the log ("BadWindow (invalid Window parameter) from request 131.55 on
    // window 0x200008"); empty while nothing is.
    static std::string LossDescription();

    // Protocol errors that named anything but the watched window: how many so far, and the latest.
    static uint64_t OtherErrorCount();
    static std::string LatestOtherError();
};

}  // namespace Engine
