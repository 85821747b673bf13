// A session key login as the game makes it: the network manager's routine, the libcurl client polled in
// the frame, loopback TLS to the in-process stand-in backend on a kept connection, the answer parsed and
// the session set. Timed from Login() until the login has completed. Goal: at most 1 ms. The points fetch
// the completed login starts is drained outside the timing, so each login starts with nothing in flight.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "account/deployment/deployment_settings.h"
#include "account/network/network_manager.h"
#include "backend/stand_in_server.h"
#include "engine/core/clock.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "gameplay/flow/game_events.h"
#include "stand_in_client.h"

namespace {

constexpr int kSecretKey = 1234;

void BM_KeyLoginThroughTheClient(benchmark::State& state) {
    Backend::StandInServer server;
    server.SeedAccount("player", kSecretKey, 500);
    BenchSupport::PointTheClientAt(server);
    Engine::World world(std::make_unique<Engine::ManualClock>(1.0 / 60.0));
    Virelo::NetworkManager& manager = *Virelo::NetworkManager::GetOrCreate();
    int logins = 0;
    int failures = 0;
    const Engine::Subscription succeeded =
        Virelo::GameEvents::OnLoginSucceeded().Subscribe([&logins](const std::string&) { ++logins; });
    const Engine::Subscription failed =
        Virelo::GameEvents::OnLoginFailed().Subscribe([&failures](const std::string&) { ++failures; });
    const auto idle = [] { return Engine::PlatformServices::Http().InFlightCount() == 0; };

    // The first login opens the connection; the steady state reuses it.
    manager.Login("player", kSecretKey);
    if (!BenchSupport::StepUntil(world, [&] { return logins == 1 || failures > 0; }) || failures > 0 ||
        !BenchSupport::StepUntil(world, idle)) {
        state.SkipWithError("the first login did not complete");
        return;
    }
    for (auto _ : state) {
        const int before = logins;
        manager.Login("player", kSecretKey);
        if (!BenchSupport::StepUntil(world, [&] { return logins > before || failures > 0; }) ||
            failures > 0) {
            state.SkipWithError("a login did not complete");
            break;
        }
        state.PauseTiming();
        BenchSupport::StepUntil(world, idle);
        state.ResumeTiming();
    }
    if (!manager.IsLoggedIn()) state.SkipWithError("not logged in at the end");
}
BENCHMARK(BM_KeyLoginThroughTheClient)->Unit(benchmark::kMicrosecond);

}  // namespace
