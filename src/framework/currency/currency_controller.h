// The only writer of currency amounts. Amounts live in each currency's save object; the controller adds,
// spends and sets them, asks for a save after each change, and raises the currency's change event.
//
// Server caps: once the server has confirmed a balance (SetServerBalance), that balance caps the
// currency. While a cap is on, every write leaves the stored amount equal to the cap, the cap following
// it down; the amount can rise again only through a new server balance, except that reward points added
// in play raise their own cap. A guest who is not logged in may have the caps released.
//
// An operation on a CurrencyType that has no currency (before Init, or with a database built in code
// that lacks it) is a programming error and throws std::out_of_range. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/event/subscription.h"
#include "framework/currency/currency.h"
#include "framework/currency/currency_database.h"
#include "framework/currency/currency_type.h"

namespace Virelo {

class CurrencyController {
public:
    // Takes the database's currencies and their save objects; later calls do nothing until Unload.
    static void Init(std::shared_ptr<CurrencyDatabase> database);
    static void Unload();
    static bool IsInitialised();

    static std::vector<Currency>& Currencies();
    static Currency& GetCurrency(CurrencyType type);

    static int GetAmount(CurrencyType type);
    static bool HasAmount(CurrencyType type, int amount);
    // Nothing for amount <= 0. Saturates at the int maximum; the event carries the requested amount.
    static void Add(CurrencyType type, int amount);
    // Nothing for a negative amount. No affordability test: callers ask HasAmount first.
    static void Spend(CurrencyType type, int amount);
    // Raises the event with difference 0.
    static void SetAmount(CurrencyType type, int amount);
    // Stores the amount (limited to [0, cap] while the cap is on) with no event and no save request.
    static void SetAmountRaw(CurrencyType type, int amount);
    static void SetServerBalance(CurrencyType type, int balance);
    // Only for a guest who is not logged in (CurrencyHooks); otherwise nothing.
    static void ReleaseServerCap(CurrencyType type);

    // The callback on the change event of every currency; the subscriptions remove it when they go.
    [[nodiscard]] static std::vector<Engine::Subscription> SubscribeAll(
        const CurrencyCallback::Handler& callback);
    static void UnsubscribeAll(std::vector<Engine::Subscription>& subscriptions);

    // True for every type whose cap an addition raises: all but Money.
    static bool CapRisesWithAdd(CurrencyType type);
    // a + b, limited to the int range.
    static int SaturatingAdd(int a, int b);

private:
    static size_t PositionOf(CurrencyType type);
    static void RunLevelCashHook(int amount);
};

}  // namespace Virelo
