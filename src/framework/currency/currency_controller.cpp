/*
 * Keeps the balance of each currency type and decides what may be written to it. Init takes a
 * database, ties each type to its position in the currency list and gives each currency its save
 * object; PositionOf then turns a type into that position for both the list and the caps. Add,
 * Spend and SetAmount meet in SetAmountRaw, which applies the server cap, and then request a save
 * and raise the change event. The state sits in one ControllerState reached through State(), so
 * Unload only has to replace it.
 */
#include "framework/currency/currency_controller.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/currency/currency_hooks.h"
#include "framework/save/save_controller.h"

namespace Virelo {
namespace {

struct ServerCap {
    int cap = 0;
    bool on = false;
};

struct ControllerState {
    std::shared_ptr<CurrencyDatabase> database;
    // Position in the currency list by CurrencyType number; empty where the database has no such
    // type.
    std::array<std::optional<size_t>, kCurrencyTypeCount> index{};
    std::vector<ServerCap> caps;  // by position in the database
    bool initialised = false;
};

ControllerState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static ControllerState state;
    return state;
}

std::vector<Currency>& NoCurrencies() {
    static std::vector<Currency> none;
    return none;
}

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "CurrencyController.Unload",
                                                   [] { CurrencyController::Unload(); });

}  // namespace

void CurrencyController::Init(std::shared_ptr<CurrencyDatabase> database) {
    ControllerState& state = State();
    if (state.initialised) return;
    if (database == nullptr) {
        Engine::Debug::LogError("[Currency System]: There is no currency database to initialise from");
        return;
    }
    state.database = std::move(database);
    std::vector<Currency>& currencies = state.database->currencies;
    for (Currency& currency : currencies)
        currency.Init();
    state.index.fill(std::nullopt);
    state.caps.assign(currencies.size(), ServerCap{});
    for (size_t position = 0; position < currencies.size(); ++position) {
        Currency& currency = currencies[position];
        const CurrencyType type = currency.currencyType;
        std::optional<size_t>& slot = state.index.at(static_cast<size_t>(type));
        // The first entry of a type keeps the slot, so lookups by type never reach a later
        // duplicate.
        if (slot.has_value()) {
            Engine::Debug::LogErrorf("[Currency System]: Currency with type {0} added to database twice!",
                                     CurrencyTypeName(type));
        } else {
            slot = position;
        }
        auto save =
            SaveController::GetSaveObject<Currency::Save>(fmt::format("currency:{}", static_cast<int>(type)));
        // -1 marks an amount that was never set: a new save takes the default, while a saved 0
        // stays 0.
        if (save != nullptr && save->amount == -1) save->amount = currency.defaultAmount;
        currency.SetSave(std::move(save));
    }
    state.initialised = true;
}

void CurrencyController::Unload() {
    State() = ControllerState();
}

bool CurrencyController::IsInitialised() {
    return State().initialised;
}

std::vector<Currency>& CurrencyController::Currencies() {
    ControllerState& state = State();
    return state.database == nullptr ? NoCurrencies() : state.database->currencies;
}

size_t CurrencyController::PositionOf(CurrencyType type) {
    const auto number = static_cast<size_t>(type);
    const ControllerState& state = State();
    // The size test also catches enum values cast from numbers out of range, before they index the
    // array.
    if (number >= state.index.size() || !state.index[number].has_value())
        throw std::out_of_range(
            fmt::format("[Currency System]: There is no currency of type {}", static_cast<int>(type)));
    return *state.index[number];
}

Currency& CurrencyController::GetCurrency(CurrencyType type) {
    return State().database->currencies[PositionOf(type)];
}

// A read can write: with 500 stored and a cap of 300, SetAmountRaw cuts the stored amount to 300
// and that is returned, without an event or a save request.
int CurrencyController::GetAmount(CurrencyType type) {
    const size_t position = PositionOf(type);
    const ServerCap& cap = State().caps[position];
    const int amount = State().database->currencies[position].Amount();
    if (!cap.on || cap.cap >= amount) return amount;
    Engine::Debug::LogWarningf(
        "[Currency System]: {0} is above the server-confirmed balance, cutting it back",
        CurrencyTypeName(type));
    SetAmountRaw(type, amount);
    return State().database->currencies[position].Amount();
}

bool CurrencyController::HasAmount(CurrencyType type, int amount) {
    return GetAmount(type) >= amount;
}

void CurrencyController::Add(CurrencyType type, int amount) {
    if (amount <= 0) return;
    const int old = GetAmount(type);
    const int raised = SaturatingAdd(old, amount);
    ServerCap& cap = State().caps[PositionOf(type)];
    // The cap moves first, or SetAmountRaw would cut the gain away. It rises by the real gain, not
    // the request: with 100 stored, a cap of 100 and 50 added, both become 150, while Money would
    // stay at 100.
    if (CapRisesWithAdd(type) && cap.on) cap.cap = ClampToInt(int64_t{cap.cap} + (int64_t{raised} - old));
    SetAmountRaw(type, raised);
    SaveController::MarkSaveRequired();
    Currency& currency = GetCurrency(type);
    // Raised after the write, so handlers that ask for the amount see the new one.
    currency.OnCurrencyChanged().Raise(currency, amount);
    if (type == CurrencyType::RewardPoints) RunLevelCashHook(amount);
}

void CurrencyController::RunLevelCashHook(int amount) {
    const CurrencyHooks& hooks = CurrencyHooks::Installed();
    if (!hooks.levelStatus || hooks.levelStatus() != "IN_PROGRESS") return;
    const int total = hooks.addLevelCash ? hooks.addLevelCash(amount) : 0;
    Engine::Debug::Logf("[CurrencyController] Added {0} reward points during level. Total this level: {1}",
                        amount, total);
}

void CurrencyController::Spend(CurrencyType type, int amount) {
    if (amount < 0) return;
    // In 64 bits: an amount already far below zero minus a large spend must not overflow.
    SetAmountRaw(type, ClampToInt(int64_t{GetAmount(type)} - amount));
    SaveController::MarkSaveRequired();
    Currency& currency = GetCurrency(type);
    // Carries the full request even if a cap stopped the balance at 0: spending 150 from a capped
    // 100 stores 0 and reports -150.
    currency.OnCurrencyChanged().Raise(currency, -amount);
}

void CurrencyController::SetAmount(CurrencyType type, int amount) {
    SetAmountRaw(type, amount);
    SaveController::MarkSaveRequired();
    Currency& currency = GetCurrency(type);
    currency.OnCurrencyChanged().Raise(currency, 0);
}

void CurrencyController::SetAmountRaw(CurrencyType type, int amount) {
    const size_t position = PositionOf(type);
    ServerCap& cap = State().caps[position];
    if (cap.on) {
        // The cap is never negative, so the clamp range is valid. Under a cap of 300, writing 200
        // leaves both at 200, and a later write of 300 is cut to 200.
        amount = std::clamp(amount, 0, cap.cap);
        cap.cap = amount;
    }
    State().database->currencies[position].SetAmount(amount);
}

void CurrencyController::SetServerBalance(CurrencyType type, int balance) {
    ServerCap& cap = State().caps[PositionOf(type)];
    cap.on = true;
    // Must come before SetAmount, which clamps against this cap; a balance of -5 gives cap 0 and
    // amount 0.
    cap.cap = std::max(balance, 0);
    SetAmount(type, balance);
}

void CurrencyController::ReleaseServerCap(CurrencyType type) {
    const size_t position = PositionOf(type);
    const CurrencyHooks& hooks = CurrencyHooks::Installed();
    // With no hook installed the player counts as logged in and the cap stays.
    if (!hooks.isGuestNotLoggedIn || !hooks.isGuestNotLoggedIn()) return;
    State().caps[position].on = false;
}

// Covers the currencies present now; called before Init it returns an empty list.
std::vector<Engine::Subscription> CurrencyController::SubscribeAll(
    const CurrencyCallback::Handler& callback) {
    std::vector<Engine::Subscription> subscriptions;
    for (Currency& currency : Currencies())
        subscriptions.push_back(currency.OnCurrencyChanged().Subscribe(callback));
    return subscriptions;
}

void CurrencyController::UnsubscribeAll(std::vector<Engine::Subscription>& subscriptions) {
    subscriptions.clear();
}

bool CurrencyController::CapRisesWithAdd(CurrencyType type) {
    return type != CurrencyType::Money;
}

int CurrencyController::SaturatingAdd(int a, int b) {
    // The sum is made in 64 bits before it is limited, so 2147483647 plus 1 stays 2147483647.
    return ClampToInt(int64_t{a} + b);
}

}  // namespace Virelo
