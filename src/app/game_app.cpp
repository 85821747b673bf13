#include "app/game_app.h"

#include <sys/resource.h>

#include <fmt/format.h>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/build_list.h"
#include "app/physics_content.h"
#include "engine/audio/audio_backend.h"
#include "engine/text/text_service.h"
#include "engine/core/main_loop.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "engine/time/clock.h"

namespace Virelo {
namespace {

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // KiB on Linux
}

}  // namespace

int RunGame(const CommandLineOptions& options) {
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    if (options.logLevel) Engine::Debug::SetMinimumLevel(*options.logLevel);

    // Until the window exists a player's run is headless too, but paced to real time; --headless runs as
    // fast as the machine allows.
    const bool paced = !options.headless;
    if (paced) Engine::Debug::Log("[Kestrun] No window backend yet; running headless at real-time pace");

    Engine::DesktopPlatformOptions platform;
    platform.dataFolder = options.dataDir;
    platform.launchLink = options.link;
    platform.screenSize = options.screen;
    platform.safeArea = options.safeArea;
    platform.seed = options.seed;
    Engine::PlatformServices::InstallDesktop(platform);
    Engine::MainLoop::AddExitStep([] { Engine::PlatformServices::FlushAtQuit(); });
    // Headless runs stay silent on the null backend, which still keeps each sound's playing time.
    if (!options.headless) Engine::AudioBackend::InstallDesktop();
    Engine::MainLoop::AddExitStep([] { Engine::AudioBackend::Shutdown(); });
    // Text metrics come from the same fonts in every mode; without them texts measure empty.
    if (const Engine::TextResult fonts = Engine::TextService::Init(); !fonts.ok) {
        Engine::Debug::LogErrorf("[Kestrun] Texts cannot be shown: {}", fonts.reason);
    }
    Engine::MainLoop::AddExitStep([] { Engine::TextService::Shutdown(); });

    Engine::World world(std::make_unique<Engine::ManualClock>(options.frameStep));
    world.SetBuildList(BuildList());
    ApplyPhysicsContent(world);
    Engine::MainLoop::InstallSignalHandlers();
    Engine::StartupStages::Run(Engine::StartupStage::BeforeFirstScene);
    world.LoadSceneNow(0);

    Engine::MainLoopResult result;
    if (paced) {
        // One frame per step of wall time; the manual clock keeps the game's time exact.
        const auto step = std::chrono::duration<double>(options.frameStep);
        auto next = std::chrono::steady_clock::now();
        while (options.frames < 0 || result.frames < options.frames) {
            const Engine::MainLoopResult one = Engine::MainLoop::Run(world, 1);
            result.frames += one.frames;
            result.wallSeconds += one.wallSeconds;
            result.simulatedSeconds = one.simulatedSeconds;
            if (one.frames == 0) break;
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
            std::this_thread::sleep_until(next);
        }
    } else {
        result = Engine::MainLoop::Run(world, options.frames);
    }
    Engine::MainLoop::OrderlyQuit(world);

    if (options.stats) {
        std::printf(
            "%s\n",
            fmt::format("{{\"frames\":{},\"simulatedSeconds\":{},\"wallSeconds\":{},\"peakRssKiB\":{}}}",
                        result.frames, result.simulatedSeconds, result.wallSeconds, PeakResidentKiB())
                .c_str());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace Virelo
