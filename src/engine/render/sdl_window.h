// The game's window: resizable, showing the logical phone screen scaled to fit with letterbox bars, drawn
// by a vsync'd renderer (a software one if no accelerated renderer can be had). In frame step 1 it drains
// SDL's events into its WindowEventHandler (quit, focus, size, input). Pacing: vsync paces a visible
// window at the display's rate; when the game's target frame rate is lower, while minimised, or without
// vsync, the pump sleeps out the rest of a frame at the target rate (60 when the platform default is
// asked for), so the loop never spins. A window destroyed from outside or a lost X display (see
// X11ErrorGuard) ends the game as closing the window does.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/screen_metrics.h"
#include "engine/render/window_event_handler.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class World;

class SdlWindow {
public:
    // Needs SDL video started. Null (and an error logged) on failure.
    static std::unique_ptr<SdlWindow> Open(ScreenSize logical, const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PumpEvents(World& world);

    SDL_Renderer* renderer() const { return renderer_; }
    const WindowEventHandler& events() const { return events_; }
    bool vsync() const { return vsync_; }

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, ScreenSize logical, bool vsync);
    void Pace();
    // Logs the X errors since the last frame; a lost window or display asks the world to quit in order.
    void ReportXErrors(World& world);
    // The period the pump sleeps to, or zero when vsync alone paces the frame.
    std::chrono::nanoseconds SleepPeriod() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    int displayHz_ = 60;
    WindowEventHandler events_;
    std::chrono::steady_clock::time_point lastPump_;
    uint64_t nextXErrorReport_ = 1;  // the count of failed X requests that is logged next
    bool lossReported_ = false;
};

}  // namespace Engine
