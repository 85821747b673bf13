// CurrencyController::Add with one subscribed display, whose handler formats the new amount into its text
// as a counter on screen does. Reported per call, with heap allocations per call (an addition in play must
// allocate nothing). Money starts in the millions so every format takes the float path ("1.23M");
// RewardPoints runs under a server cap, which each addition raises.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "allocation_counter.h"

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"
#include "engine/platform/fake_platform.h"
#include "engine/platform/platform_services.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"

namespace {

using Virelo::Currency;
using Virelo::CurrencyController;
using Virelo::CurrencyType;

std::shared_ptr<Virelo::CurrencyDatabase> TwoCurrencies() {
    auto database = std::make_shared<Virelo::CurrencyDatabase>();
    database->currencies.emplace_back().currencyType = CurrencyType::Money;
    database->currencies.emplace_back().currencyType = CurrencyType::RewardPoints;
    return database;
}

void BM_CurrencyAddWithDisplay(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::PlatformServices::InstallFakes();
    Engine::World world(std::make_unique<Engine::ManualClock>(1.0 / 60.0));
    Virelo::SaveController::Init(0.0f, false);
    CurrencyController::Init(TwoCurrencies());
    const auto type = static_cast<CurrencyType>(state.range(0));
    if (type == CurrencyType::RewardPoints) {
        CurrencyController::SetServerBalance(type, 1234567);
    } else {
        CurrencyController::SetAmount(type, 1234567);
    }

    std::string shown;
    Engine::Subscription display = CurrencyController::GetCurrency(type).OnCurrencyChanged().Subscribe(
        [&shown](const Currency& currency, int) { shown = currency.AmountFormatted(); });
    CurrencyController::Add(type, 1);
    const long long allocationsBefore = BenchAllocations::count.load();
    for (auto _ : state)
        CurrencyController::Add(type, 1);
    state.counters["allocations_per_add"] =
        static_cast<double>(BenchAllocations::count.load() - allocationsBefore) /
        static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(shown.data());
    state.SetLabel(shown);
    CurrencyController::Unload();
}
BENCHMARK(BM_CurrencyAddWithDisplay)
    ->Arg(static_cast<int>(CurrencyType::Money))
    ->Arg(static_cast<int>(CurrencyType::RewardPoints))
    ->Unit(benchmark::kNanosecond);

}  // namespace
