#include "app/game_app.h"

#include <sys/resource.h>

#include <fmt/format.h>
#include <cstdio>
#include <memory>
#include <span>
#include <thread>

#include "account/deployment/backend_key_file.h"
#include "account/deployment/deployment_settings.h"
#include "account/session/aes_encryption.h"
#include "app/build_list.h"
#include "app/physics_content.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/main_loop.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/render/graphics.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sdl_video.h"
#include "engine/render/sdl_window.h"
#include "engine/text/text_service.h"
#include "engine/ui/ui_system.h"
#include "framework/init_modules/project_init_settings.h"
#include "framework/startup/framework_modules.h"
#include "monetization/init/monetization_modules.h"

namespace Virelo {

namespace {

// The logical phone screen of a run that draws, unless --screen says otherwise.
constexpr Engine::ScreenSize kDrawnScreen{540, 960};

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // KiB on Linux
}

// Pictures are drawn by the build's picture generator, not kept with the authored content.
std::filesystem::path SpriteFolder() {
    return KESTRUN_SPRITES_DIR;
}

enum class Presentation { Headless, PacedHeadless, Window, Screenshot };

// Without --headless a player gets a window when there is a display SDL can open; otherwise the run is
// headless but paced to real time, as a window would be.
Presentation Choose(const CommandLineOptions& options, std::unique_ptr<Engine::SdlVideo>& video) {
    std::string error;
    if (options.screenshot) {
        video = Engine::SdlVideo::Start(Engine::SdlVideo::Driver::Offscreen, &error);
        if (video == nullptr) Engine::Debug::LogErrorf("[Kestrun] Cannot start offscreen drawing: {}", error);
        return Presentation::Screenshot;
    }
    if (options.headless) return Presentation::Headless;
    if (!Engine::SdlVideo::DisplayAvailable()) {
        Engine::Debug::Log(
            "[Kestrun] No display (DISPLAY and WAYLAND_DISPLAY unset); running headless at real-time pace");
        return Presentation::PacedHeadless;
    }
    video = Engine::SdlVideo::Start(Engine::SdlVideo::Driver::Default, &error);
    if (video == nullptr) {
        Engine::Debug::Logf("[Kestrun] No window ({}); running headless at real-time pace", error);
        return Presentation::PacedHeadless;
    }
    return Presentation::Window;
}

Engine::MainLoopResult RunPaced(Engine::World& world, const CommandLineOptions& options) {
    // One frame per step of wall time; the manual clock keeps the game's time exact. The wall time is the
    // whole loop's, sleeps included, as the other presentations report it.
    Engine::MainLoopResult result;
    const auto step = std::chrono::duration<double>(options.frameStep);
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    while (options.frames < 0 || result.frames < options.frames) {
        const Engine::MainLoopResult one = Engine::MainLoop::Run(world, 1);
        result.frames += one.frames;
        result.simulatedSeconds = one.simulatedSeconds;
        result.endedBySignal = one.endedBySignal;
        if (one.frames == 0) break;
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
        std::this_thread::sleep_until(next);
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// What a screenshot run reports at its end.
struct Screenshot {
    Engine::SdlRenderBackend* backend = nullptr;
    bool written = false;
    std::string error;
};

// The platform services for the options, and the sound and text services beside them; each is shut down
// by the main loop's exit steps.
void InstallServices(const CommandLineOptions& options, Presentation presentation) {
    const bool draws = presentation == Presentation::Window || presentation == Presentation::Screenshot;
    Engine::DesktopPlatformOptions platform;
    platform.dataFolder = options.dataDir;
    platform.launchLink = options.link;
    platform.screenSize = options.screen;
    if (draws && !platform.screenSize) platform.screenSize = kDrawnScreen;
    platform.safeArea = options.safeArea;
    platform.seed = options.seed;
    platform.httpCaFile = options.backendCaFile;
    Engine::PlatformServices::InstallDesktop(platform);
    Engine::MainLoop::AddExitStep([] { Engine::PlatformServices::FlushAtQuit(); });
    // Only a player hears the game: headless runs and screenshots stay on the silent backend, which still
    // keeps each sound's playing time.
    if (presentation == Presentation::Window || presentation == Presentation::PacedHeadless) {
        Engine::AudioBackend::InstallDesktop();
    }
    Engine::MainLoop::AddExitStep([] { Engine::AudioBackend::Shutdown(); });
    // Text metrics come from the same fonts in every mode; without them texts measure empty.
    if (const Engine::TextResult fonts = Engine::TextService::Init(); !fonts.ok) {
        Engine::Debug::LogErrorf("[Kestrun] Texts cannot be shown: {}", fonts.reason);
    }
    Engine::MainLoop::AddExitStep([] { Engine::TextService::Shutdown(); });
}

Engine::ScreenSize PlatformScreen() {
    return Engine::ScreenSize{Engine::PlatformServices::Screen().Width(),
                              Engine::PlatformServices::Screen().Height()};
}

// The window of a windowed run; when it cannot open, the run goes on headless at real-time pace.
std::unique_ptr<Engine::SdlWindow> OpenWindow(Presentation& presentation, Engine::ScreenSize screen) {
    if (presentation != Presentation::Window) return nullptr;
    std::unique_ptr<Engine::SdlWindow> window = Engine::SdlWindow::Open(screen, "Kestrun");
    if (window == nullptr) {
        Engine::Debug::Log("[Kestrun] Running headless at real-time pace instead");
        presentation = Presentation::PacedHeadless;
    }
    return window;
}

std::unique_ptr<Engine::IClock> MakeClock(Presentation presentation, double frameStep) {
    if (presentation == Presentation::Window) return std::make_unique<Engine::SteadyClock>();
    return std::make_unique<Engine::ManualClock>(frameStep);
}

// The render backend and the world's render hook (and a window's event pump); false when offscreen
// drawing cannot start.
bool InstallRenderer(Engine::World& world, Presentation presentation, Engine::SdlWindow* window,
                     Engine::ScreenSize screen, const CommandLineOptions& options, Screenshot& shot) {
    switch (presentation) {
        case Presentation::Window:
            Engine::Graphics::Install(
                Engine::SdlRenderBackend::ForWindow(window->renderer(), SpriteFolder()));
            world.SetPlatformEventPump([window, &world] { window->PumpEvents(world); });
            world.SetRenderHook([] { Engine::Graphics::DrawFrame(); });
            break;
        case Presentation::Screenshot: {
            auto backend = Engine::SdlRenderBackend::Offscreen(screen, SpriteFolder());
            if (backend == nullptr) return false;
            shot.backend = backend.get();
            Engine::Graphics::Install(std::move(backend));
            world.SetRenderHook([&world, &options, &shot] {
                if (world.time().frameCount != options.frames) return;
                Engine::Graphics::DrawFrame();
                shot.error = shot.backend->SavePng(*options.screenshot);
                shot.written = true;
                world.RequestQuit();
            });
            break;
        }
        case Presentation::Headless:
        case Presentation::PacedHeadless:
            Engine::Graphics::Install(std::make_unique<Engine::NullRenderBackend>());
            world.SetRenderHook([] { Engine::Graphics::DrawFrame(); });
            break;
    }
    // Canvases draw over the world in every mode (the null backend simply discards them).
    Engine::UiSystem::InstallUiPass();
    return true;
}

void LoadFirstScene(Engine::World& world) {
    Engine::MainLoop::InstallSignalHandlers();
    Engine::StartupStages::Run(Engine::StartupStage::BeforeFirstScene);
    world.LoadSceneNow(0);
}

Engine::MainLoopResult RunFrames(Engine::World& world, Presentation presentation,
                                 const CommandLineOptions& options) {
    if (presentation == Presentation::PacedHeadless) return RunPaced(world, options);
    return Engine::MainLoop::Run(world, options.frames);
}

// SDL's textures and renderers go before the window, and the window before SDL.
void CloseDisplay(Engine::World& world, std::unique_ptr<Engine::SdlWindow>& window,
                  std::unique_ptr<Engine::SdlVideo>& video) {
    Engine::Graphics::Reset();
    world.SetPlatformEventPump(nullptr);
    window.reset();
    video.reset();
}

void PrintStats(const Engine::MainLoopResult& result) {
    std::printf("%s\n",
                fmt::format("{{\"frames\":{},\"simulatedSeconds\":{},\"wallSeconds\":{},\"peakRssKiB\":{}}}",
                            result.frames, result.simulatedSeconds, result.wallSeconds, PeakResidentKiB())
                    .c_str());
    std::fflush(stdout);
}

// 0 when the frame asked for was drawn and written; otherwise 1, with the reason on stderr.
int ScreenshotOutcome(const Screenshot& shot, const CommandLineOptions& options) {
    if (!shot.written) {
        std::fprintf(stderr, "kestrun: the game quit before frame %lld; no screenshot written\n",
                     static_cast<long long>(options.frames));
        return 1;
    }
    if (!shot.error.empty()) {
        std::fprintf(stderr, "kestrun: cannot write the screenshot '%s': %s\n", options.screenshot->c_str(),
                     shot.error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

void PrepareGameWorld(Engine::World& world, const GameWorldOptions& options) {
    FrameworkModules::Register();
    MonetizationModules::Register();
    world.SetBuildList(BuildList(ProjectInitSettings::Load(), options));
    ApplyPhysicsContent(world);
}

GameWorldOptions WorldOptionsOf(const CommandLineOptions& options) {
    return GameWorldOptions{options.debugKeys, options.playLevel, options.exampleScene};
}

void ApplyStartupLogging(const CommandLineOptions& options) {
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    if (options.logLevel) Engine::Debug::SetMinimumLevel(*options.logLevel);
}

void ApplyDeployment(const CommandLineOptions& options) {
    DeploymentSettings::ApplyOverrides(
        DeploymentOverrides{options.backendHost, options.legacyLoginHost, options.standInBackend});
    if (options.backendKeyFile.empty()) return;
    // Checked with the command line; a file changed since then is an error, and field encryption fails.
    const auto install = [](std::span<const std::uint8_t, BackendKeyFile::kKeySize> key) {
        return AESEncryption::SetKey(key);
    };
    if (const std::optional<std::string> problem = BackendKeyFile::Read(options.backendKeyFile, install))
        Engine::Debug::LogErrorf("[Deployment] No field-cipher key: {}", *problem);
}

int RunGame(const CommandLineOptions& options) {
    ApplyStartupLogging(options);
    ApplyDeployment(options);

    std::unique_ptr<Engine::SdlVideo> video;
    Presentation presentation = Choose(options, video);
    if (presentation == Presentation::Screenshot && video == nullptr) return 1;
    InstallServices(options, presentation);
    const Engine::ScreenSize screen = PlatformScreen();
    std::unique_ptr<Engine::SdlWindow> window = OpenWindow(presentation, screen);

    Engine::World world(MakeClock(presentation, options.frameStep));
    PrepareGameWorld(world, WorldOptionsOf(options));
    Screenshot shot;
    if (!InstallRenderer(world, presentation, window.get(), screen, options, shot)) return 1;
    LoadFirstScene(world);

    const Engine::MainLoopResult result = RunFrames(world, presentation, options);
    Engine::MainLoop::OrderlyQuit(world);
    CloseDisplay(world, window, video);

    if (options.stats) PrintStats(result);
    if (presentation == Presentation::Screenshot) return ScreenshotOutcome(shot, options);
    return 0;
}

}  // namespace Virelo
