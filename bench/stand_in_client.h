// What the benchmarks of the account client share: the engine's start-up state, the fake platform with
// real HTTP trusting the in-process stand-in's certificate, the stand-in as both hosts, and a frame pump.
#pragma once

#include "account/deployment/deployment_settings.h"
#include "backend/stand_in_server.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"

namespace BenchSupport {

// Frames a call may take before the benchmark calls it stuck (each frame is a non-blocking poll).
constexpr long kMaxFrames = 50'000'000;

inline void PointTheClientAt(const Backend::StandInServer& server) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::StartupStages::Run(Engine::StartupStage::Earliest);
    Engine::Debug::SetMinimumLevel(Engine::LogLevel::Error);
    Engine::PlatformServices::InstallFakes();
    Engine::PlatformServices::UseRealHttpInFakes(server.CaFile());
    Virelo::DeploymentSettings::ApplyOverrides(
        {.backendHost = server.BaseUrl(), .legacyLoginHost = server.BaseUrl()});
}

// Steps frames until the condition holds; false when it never does.
template <typename Condition>
bool StepUntil(Engine::World& world, Condition done) {
    for (long frame = 0; frame < kMaxFrames; ++frame) {
        if (done()) return true;
        world.Step();
    }
    return done();
}

}  // namespace BenchSupport
