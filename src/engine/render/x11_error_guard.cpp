// The handlers write atomics and, for the window's failure, one fixed buffer filled before the flag that
// publishes it; the main thread reads them between frames. The error text comes from
// XGetErrorText, which reads Xlib's tables and sends no request (Xlib's own default handler calls it).
#include "engine/render/x11_error_guard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <array>
#include <atomic>

#include <fmt/format.h>

namespace Engine {
namespace {

struct ErrorCodes {
    int error = 0;
    int request = 0;
    int minor = 0;
    unsigned long resource = 0;
};

struct GuardState {
    Display* display = nullptr;  // main thread only
    std::atomic<unsigned long> window{0};
    std::atomic<int> loss{static_cast<int>(X11ErrorGuard::Loss::Nothing)};
    std::array<char, 160> windowErrorText{};
    ErrorCodes windowError;
    std::atomic<uint64_t> otherErrors{0};
    std::atomic<int> otherError{0};
    std::atomic<int> otherRequest{0};
    std::atomic<int> otherMinor{0};
    std::atomic<unsigned long> otherResource{0};
};

// Xlib's error callbacks take no user pointer, so they reach the state through this single static,
// built on first use.
GuardState& State() {
    static GuardState state;
    return state;
}

// Keeps the first loss only: the exchange succeeds from Nothing, and later calls leave the stored
// value alone.
void MarkLost(X11ErrorGuard::Loss loss) {
    int expected = static_cast<int>(X11ErrorGuard::Loss::Nothing);
    State().loss.compare_exchange_strong(expected, static_cast<int>(loss));
}

int OnError(Display* display, XErrorEvent* event) {
    GuardState& state = State();
    const unsigned long window = state.window.load();
    // Zero means no window is being watched; without this test an error carrying resource id 0
    // would match.
    if (window != 0 && event->resourceid == window) {
        // Text and codes are written for the first loss only, so they no longer change once a
        // reader has seen WindowGone.
        if (state.loss.load() == static_cast<int>(X11ErrorGuard::Loss::Nothing)) {
            XGetErrorText(display, event->error_code, state.windowErrorText.data(),
                          static_cast<int>(state.windowErrorText.size()));
            state.windowError = {event->error_code, event->request_code, event->minor_code,
                                 event->resourceid};
            MarkLost(X11ErrorGuard::Loss::WindowGone);
        }
        return 0;
    }
    // Each error overwrites the one before it. The count rises last, so a reader that sees the new
    // count finds codes at least that recent.
    state.otherError.store(event->error_code);
    state.otherRequest.store(event->request_code);
    state.otherMinor.store(event->minor_code);
    state.otherResource.store(event->resourceid);
    state.otherErrors.fetch_add(1);
    return 0;
}

// Xlib calls the exit handler after this one returns; ours returns too, so neither ends the process.
int OnIoError(Display*) {
    MarkLost(X11ErrorGuard::Loss::DisplayGone);
    return 0;
}

void OnIoErrorExit(Display*, void*) {}

// Error 3, request 131, minor 55 and resource 0x200008 give "error 3 from request 131.55 on
// 0x200008".
std::string Codes(int error, int request, int minor, unsigned long resource) {
    return fmt::format("error {} from request {}.{} on 0x{:x}", error, request, minor, resource);
}

}  // namespace

bool X11ErrorGuard::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which struct layout the caller was built with, so it must be
    // set before the query.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return false;
    if (info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) return false;
    // The window id is stored before the handlers go in, so the first error they receive can
    // already be matched. The exit handler belongs to one display, while the other two serve the
    // whole process.
    State().display = info.info.x11.display;
    State().window.store(info.info.x11.window);
    XSetErrorHandler(OnError);
    XSetIOErrorHandler(OnIoError);
    XSetIOErrorExitHandler(info.info.x11.display, OnIoErrorExit, nullptr);
    return true;
}

void X11ErrorGuard::Settle() {
    GuardState& state = State();
    if (state.display == nullptr) return;
    // XSync blocks until the server has answered, and OnError runs during that wait. The window id
    // stays set, so late errors on it are still recognised. With the display cleared afterwards, a
    // second call does nothing.
    if (Lost() != Loss::DisplayGone) XSync(state.display, False);
    state.display = nullptr;
}

X11ErrorGuard::Loss X11ErrorGuard::Lost() {
    return static_cast<Loss>(State().loss.load());
}

// The window's text and codes are read only after Lost() returns WindowGone, since OnError fills
// both before setting that value.
std::string X11ErrorGuard::LossDescription() {
    const GuardState& state = State();
    switch (Lost()) {
        case Loss::Nothing:
            return {};
        case Loss::DisplayGone:
            return "the connection to the X server was lost";
        case Loss::WindowGone: {
            const ErrorCodes& codes = state.windowError;
            return fmt::format("{} ({}) from request {}.{} on window 0x{:x}", state.windowErrorText.data(),
                               codes.error, codes.request, codes.minor, codes.resource);
        }
    }
    return {};
}

uint64_t X11ErrorGuard::OtherErrorCount() {
    return State().otherErrors.load();
}

// Before any such error the codes are all zero and the text reads "error 0 from request 0.0 on
// 0x0", so check OtherErrorCount() first.
std::string X11ErrorGuard::LatestOtherError() {
    const GuardState& state = State();
    return Codes(state.otherError.load(), state.otherRequest.load(), state.otherMinor.load(),
                 state.otherResource.load());
}

}  // namespace Engine
