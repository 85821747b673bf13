// A whole progress conversation as the game holds it with the backend: a session key login, the progress
// load it starts, a level start (the level run, where the client opens one), and the run's end saved as
// a loss with the answer applied, each through the client's routines and the libcurl client polled in the
// frame, over loopback TLS to the in-process stand-in backend on a kept connection. Timed from Login()
// until the save's answer has been applied; frames are stepped back to back on a manual clock, so no frame
// waits are in the figure. The login's points fetch is drained with the load. Goal: at most 10 ms.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

#include "account/deployment/backend_key_file.h"
#include "account/deployment/deployment_settings.h"
#include "account/flow/account_links.h"
#include "account/level_runs/level_runs.h"
#include "account/network/network_manager.h"
#include "account/progress/save_data_on_network.h"
#include "account/session/aes_encryption.h"
#include "backend/stand_in_server.h"
#include "engine/content/content_reader.h"
#include "engine/core/clock.h"
#include "engine/core/startup_stages.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"
#include "framework/currency/currency_controller.h"
#include "framework/currency/currency_database.h"
#include "framework/save/save_controller.h"
#include "gameplay/progress/save_data_controller.h"
#include "stand_in_client.h"

namespace {

constexpr int kSecretKey = 1234;
constexpr const char* kCurrencies = R"({"currencies": [
    {"currencyType": "Money", "defaultAmount": 0, "icon": "icon_coin"},
    {"currencyType": "RewardPoints", "defaultAmount": 0, "icon": "icon_cash"}]})";

void BM_LoginLoadStartSaveThroughTheClient(benchmark::State& state) {
    Backend::StandInServer server;
    server.SeedAccount("player", kSecretKey, 500);
    BenchSupport::PointTheClientAt(server);
    // The key as the game takes it: from the stand-in's key file.
    if (Virelo::BackendKeyFile::Read(server.KeyFile(),
                                     [](auto key) { return Virelo::AESEncryption::SetKey(key); })) {
        state.SkipWithError("the stand-in's key file did not read");
        return;
    }
    Engine::World world(std::make_unique<Engine::ManualClock>(1.0 / 60.0));
    Virelo::SaveController::Init(0.0f, false);
    const nlohmann::json currencies = nlohmann::json::parse(kCurrencies);
    Virelo::CurrencyController::Init(
        Virelo::CurrencyDatabase::FromContent(Engine::ContentReader(currencies, "currencies.json")));
    Virelo::AccountLinks::Install();
    Virelo::NetworkManager& manager = *Virelo::NetworkManager::GetOrCreate();
    const auto idle = [] { return Engine::PlatformServices::Http().InFlightCount() == 0; };
    const auto ready = [&] { return Virelo::SaveDataOnNetwork::IsReady() && idle(); };

    // One conversation: login and load, a level start, and the run's end.
    const auto converse = [&]() -> bool {
        manager.Login("player", kSecretKey);
        if (!BenchSupport::StepUntil(world, ready)) return false;
        Virelo::SaveDataController::Instance()->StartNewLevel();
        Virelo::LevelRuns::OnLevelStarted(1);
        if (!BenchSupport::StepUntil(world, idle)) return false;
        Virelo::SaveDataOnNetwork::SaveLevelResult(false, false);
        return BenchSupport::StepUntil(world, idle);
    };
    // The first conversation opens the connection and makes the player's record; the steady state reuses
    // both. The genuine new player's first save follows a second later: waited out here.
    if (!converse() || !BenchSupport::StepUntil(world, [&] { return world.time().scaledTime > 2.0; }) ||
        !BenchSupport::StepUntil(world, idle)) {
        state.SkipWithError("the first conversation did not complete");
        return;
    }
    for (auto _ : state) {
        if (!converse()) {
            state.SkipWithError("a conversation did not complete");
            break;
        }
    }
    const auto saves =
        static_cast<std::int64_t>(server.RequestsTo(Virelo::SaveDataOnNetwork::kProgressPath).size());
    if (saves < state.iterations()) state.SkipWithError("a save did not reach the server");
}
BENCHMARK(BM_LoginLoadStartSaveThroughTheClient)->Unit(benchmark::kMillisecond);

}  // namespace
