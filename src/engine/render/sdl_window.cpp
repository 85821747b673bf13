/*
 * Creates the window and renderer as a pair, then once per pump drains SDL's events, reports X
 * failures and waits out the frame. Open finishes each step that can fail before it constructs, so
 * an SdlWindow starts with both pointers set. The vsync flag and display rate are read once at
 * opening, while the minimised state and target rate are read at every pump, so the choice between
 * sleeping and relying on vsync is made anew each frame.
 */
#include "engine/render/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/render/x11_error_guard.h"

namespace Engine {
namespace {

// As large as fits in 90% of the desktop's usable area, never larger than the logical size.
ScreenSize InitialSize(ScreenSize logical) {
    SDL_Rect usable{0, 0, logical.width, logical.height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return logical;
    // One factor for both sides keeps the aspect ratio. A 1000x2000 screen on a 2000x1000 usable
    // area gives 1.8 across and 0.45 down, so the window opens at about 450x900.
    const float scale =
        std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(logical.width),
                  0.9f * static_cast<float>(usable.h) / static_cast<float>(logical.height)});
    // Truncation could bring a very thin side to 0, so one pixel is the floor.
    return {std::max(1, static_cast<int>(static_cast<float>(logical.width) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(logical.height) * scale))};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(ScreenSize logical, const std::string& title) {
    // InitialSize divides by both sides, so they must be positive before it runs.
    if (logical.width <= 0 || logical.height <= 0) {
        Debug::LogErrorf("[Window] Cannot show a {}x{} screen", logical.width, logical.height);
        return nullptr;
    }
    const ScreenSize size = InitialSize(logical);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        Debug::LogErrorf("[Window] Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        Debug::LogWarningf("[Window] No accelerated renderer ({}); drawing in software", SDL_GetError());
        // This request leaves vsync out; the flags read back below decide how the pump is paced.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Debug::LogErrorf("[Window] Cannot draw in the window: {}", SDL_GetError());
        // No SdlWindow owns the window yet, so it has to be destroyed here.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // After the renderer: an OpenGL renderer makes SDL recreate the window, under a new X id.
    X11ErrorGuard::Watch(window);
    // The renderer reports the flags it was really granted, which may differ from those requested.
    // If the query fails, the zeroed struct reads as no vsync and no name.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Debug::Logf("[Window] {}x{} screen in a {}x{} window, {} renderer{}", logical.width, logical.height,
                size.width, size.height, info.name != nullptr ? info.name : "unknown",
                vsync ? " with vsync" : "");
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, logical, vsync));
}

namespace {

int DisplayHz(SDL_Window* window) {
    SDL_DisplayMode mode{};
    // SDL gives a refresh rate of 0 when it does not know it; 60 stands in then and when the query
    // fails.
    if (SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

ScreenSize WindowSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

}  // namespace

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, ScreenSize logical, bool vsync)
    : window_(window),
      renderer_(renderer),
      vsync_(vsync),
      displayHz_(DisplayHz(window)),
      events_(logical, WindowSize(window)),
      lastPump_(std::chrono::steady_clock::now()) {}

// The renderer draws into the window, so it goes first. Settle follows both destroy calls, so it
// comes after any X requests they make.
SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    X11ErrorGuard::Settle();
}

// Events come first so that a minimise handled in this pump already counts when Pace picks its
// period.
void SdlWindow::PumpEvents(World& world) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        events_.Handle(event, world);
    ReportXErrors(world);
    Pace();
}

void SdlWindow::ReportXErrors(World& world) {
    // At the first failed request and then each time their number doubles, so a request failing every
    // frame cannot flood the log.
    if (const uint64_t errors = X11ErrorGuard::OtherErrorCount(); errors >= nextXErrorReport_) {
        Debug::LogWarningf("[Window] {} X request(s) failed so far; the latest: {}", errors,
                           X11ErrorGuard::LatestOtherError());
        // With counts of 1, 5, 7 and 12 on successive frames, the log gets a line at 1, 5 and 12,
        // as the threshold moves to 2, 10 and 24.
        nextXErrorReport_ = errors * 2;
    }
    // The flag latches, so a loss is logged and the quit requested once, however many frames still
    // run.
    if (lossReported_ || X11ErrorGuard::Lost() == X11ErrorGuard::Loss::Nothing) return;
    lossReported_ = true;
    const char* what = X11ErrorGuard::Lost() == X11ErrorGuard::Loss::WindowGone ? "The window is gone"
                                                                                : "The display is gone";
    Debug::LogWarningf("[Window] {} ({}); quitting as a window close does", what,
                       X11ErrorGuard::LossDescription());
    world.RequestQuit();
}

std::chrono::nanoseconds SdlWindow::SleepPeriod() const {
    constexpr int kDefaultRate = 60;
    const int target = PlatformServices::Screen().TargetFrameRate();
    const int rate = target > 0 ? target : kDefaultRate;
    // Equal rates count as vsync-paced. On a 60 Hz display with vsync, a target of 120 gives zero,
    // while a target of 30 gives a period of 33,333,333 ns.
    if (vsync_ && !events_.minimized() && rate >= displayHz_) return std::chrono::nanoseconds(0);
    return std::chrono::nanoseconds(1'000'000'000LL / rate);
}

void SdlWindow::Pace() {
    const std::chrono::nanoseconds period = SleepPeriod();
    if (period.count() == 0) {
        // Keeps the time fresh while vsync paces. Otherwise the first frame after a switch to
        // sleeping would have a deadline long past and would not wait.
        lastPump_ = std::chrono::steady_clock::now();
        return;
    }
    const auto next = lastPump_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
    std::this_thread::sleep_until(next);
    // A late frame restarts the schedule from now. After a 100 ms stall at 60 Hz, the loop does
    // not run about six unslept frames to catch up.
    lastPump_ = std::max(next, std::chrono::steady_clock::now());
}

}  // namespace Engine
