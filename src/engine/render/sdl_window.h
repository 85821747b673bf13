// The game's window: resizable, showing the logical phone screen scaled to fit with letterbox bars, drawn
// by a vsync'd renderer (a software one if no accelerated renderer can be had). In frame step 1 it drains
// SDL's events: closing the window asks the world to quit in order, losing focus raises
// OnApplicationFocus(false) (and gaining it, true), and input goes through the letterbox into Input.
// A minimised or zero-size window keeps its last non-zero size, since the mapping divides by it; while
// minimised (or without vsync) the pump sleeps out the rest of a 60 Hz frame so the loop does not spin.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/input/sdl_input_translator.h"
#include "engine/platform/screen_metrics.h"
#include "engine/render/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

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
    // One event, as PumpEvents handles it.
    void HandleEvent(const SDL_Event& event, World& world);

    SDL_Renderer* renderer() const { return renderer_; }
    ScreenSize logicalSize() const { return logical_; }
    ScreenSize windowSize() const { return windowSize_; }
    Letterbox letterbox() const { return Letterbox::Fit(windowSize_, logical_); }
    bool minimized() const { return minimized_; }
    bool vsync() const { return vsync_; }

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, ScreenSize logical, bool vsync);
    void Resized(int width, int height);
    void Pace();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    ScreenSize logical_;
    ScreenSize windowSize_;
    bool vsync_;
    bool minimized_ = false;
    SdlInputTranslator translator_;
    std::chrono::steady_clock::time_point lastPump_;
};

}  // namespace Engine
