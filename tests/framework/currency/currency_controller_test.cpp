// The controller's amounts, server caps, events, save requests and hooks.
#include "framework/currency/currency_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/template_library.h"
#include "framework/currency/currency_amount.h"
#include "framework/currency/currency_hooks.h"
#include "framework/currency/currency_test.h"
#include "framework/pool/pool_manager.h"

namespace FrameworkTest {
namespace {

using Virelo::Currency;
using Virelo::CurrencyController;
using Virelo::CurrencyType;

constexpr CurrencyType kMoney = CurrencyType::Money;
constexpr CurrencyType kPoints = CurrencyType::RewardPoints;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr const char* kCutBack =
    "[Currency System]: Money is above the server-confirmed balance, cutting it back";

// Every change event: (type, difference).
class EventLog {
public:
    // The callback captures this, so the log has to stay at one address while it is subscribed.
    // Every entry in the controller gets its own subscription, and they all write into the same
    // list in the order the events are raised.
    EventLog()
        : subscriptions_(CurrencyController::SubscribeAll([this](const Currency& currency, int difference) {
              events.emplace_back(currency.currencyType, difference);
          })) {}
    void Stop() { CurrencyController::UnsubscribeAll(subscriptions_); }

    // Declared ahead of the subscriptions because members are built in declaration order and
    // destroyed in reverse. The list therefore exists before the first callback can be registered,
    // and it outlives the subscription handles.
    std::vector<std::pair<CurrencyType, int>> events;

private:
    std::vector<Engine::Subscription> subscriptions_;
};

using CurrencyControllerTest = CurrencyTest;

// The pool's name is the currency type followed by " Drop". Init makes one for each entry whose
// dropPrefab has a registered template; an unknown template leaves a log line and no pool, and
// start-up carries on.
TEST_F(CurrencyControllerTest, EachCurrencyMakesThePoolItsPickupsComeFrom) {
    // Has to come before Start, since the pools are made during Init and look the template up
    // there.
    Engine::TemplateLibrary::Register("Coin", [](Engine::GameObject*) {});
    Start({}, R"({"currencies": [
        {"currencyType": "Money", "defaultAmount": 0, "data": {"dropPrefab": "Coin"}},
        {"currencyType": "RewardPoints", "defaultAmount": 0, "data": {"dropPrefab": "Missing"}}]})");
    ASSERT_TRUE(Virelo::PoolManager::HasPool("Money Drop"));
    Engine::GameObject* coin = CurrencyController::GetCurrency(kMoney).Data().DropPool()->GetObject();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Money Drop e0");
    EXPECT_FALSE(Virelo::PoolManager::HasPool("RewardPoints Drop")) << "its template does not exist";
    EXPECT_TRUE(log().Contains("There's no attached prefab at pool: RewardPoints Drop."));

    CurrencyController::Unload();
    EXPECT_FALSE(Virelo::PoolManager::HasPool("Money Drop")) << "the pools go with the currencies";
}

// The key ends in the number of the currency type, and the save file holds only the key's hash.
// Renumbering the types or changing the key text would therefore detach existing saves from their
// currencies, which the fixed hashes here would reveal.
TEST_F(CurrencyControllerTest, SavesAmountsUnderTheCurrencyKeysAndANewSaveTakesTheDefaultAmount) {
    constexpr int32_t kMoneyHash = -1172237503;  // "currency:0"
    constexpr int32_t kPointsHash = 1556645852;  // "currency:1"
    // Only money is on disk, so a single start covers both paths: money keeps its 42 instead of
    // the default 100, while points find no container and begin at 5.
    Start({{kMoneyHash, R"({"amount":42})"}});
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 42) << "a saved amount is kept";
    EXPECT_EQ(CurrencyController::GetAmount(kPoints), 5) << "a new save object takes defaultAmount";

    CurrencyController::Add(kPoints, 10);
    // The forced save shows both containers as text: money is written back unchanged, and points
    // as 5 + 10 = 15.
    const auto saved = SaveNow();
    ASSERT_TRUE(saved.contains(kMoneyHash) && saved.contains(kPointsHash));
    EXPECT_EQ(saved.at(kMoneyHash), R"({"amount":42})");
    EXPECT_EQ(saved.at(kPointsHash), R"({"amount":15})");
}

// Stored amounts are bounded by the last server balance. Spending lowers that bound along with the
// amount, so a spent sum can't be restored by a later local write.
TEST_F(CurrencyControllerTest, AServerBalanceCapsTheAmountAndTheCapFollowsEveryWriteDown) {
    Start();
    EventLog log;
    CurrencyController::SetServerBalance(kMoney, 500);
    // Starts from 500, the balance just set. The sum of 600 is cut to the cap, yet listeners are
    // still told 100, so adding up event differences doesn't reproduce the balance.
    CurrencyController::Add(kMoney, 100);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 500);
    EXPECT_EQ(log.events.back(), std::pair(kMoney, 100)) << "the event carries the requested amount";
    // 500 - 200 leaves 300 and takes the cap to 300 as well, which is why the SetAmount of 1000
    // below stays at 300.
    CurrencyController::Spend(kMoney, 200);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 300);
    CurrencyController::SetAmount(kMoney, 1000);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 300) << "the cap came down to 300 with the spend";

    CurrencyController::SetServerBalance(kPoints, 200);
    // Unlike money, adding points moves the cap by the same amount: 200 + 50 gives both an amount
    // and a cap of 250. SetAmount gets no such allowance, so 1000 is cut to 250.
    CurrencyController::Add(kPoints, 50);
    EXPECT_EQ(CurrencyController::GetAmount(kPoints), 250) << "reward points raise their own cap";
    CurrencyController::SetAmount(kPoints, 1000);
    EXPECT_EQ(CurrencyController::GetAmount(kPoints), 250) << "the cap is 250";

    CurrencyController::SetServerBalance(kMoney, -20);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 0) << "a negative balance stores 0";
    CurrencyController::SetServerBalance(kMoney, 800);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 800)
        << "only a new server balance raises a capped amount";
    // Trimming on the way in is silent; the warning belongs to the read path, when a stored amount
    // is found above its cap. The this-> is needed because the local EventLog hides the fixture's
    // log().
    EXPECT_EQ(this->log().Count(Engine::LogLevel::Warning), 0u);
}

// Currency's own setter knows nothing of the cap, so the controller enforces it again when it
// reads. GetAmount is thus not a pure read: it can log and rewrite the saved amount.
TEST_F(CurrencyControllerTest, AnAmountAboveTheCapIsCutBackOnTheNextReadWithAWarning) {
    Start();
    CurrencyController::SetServerBalance(kMoney, 300);
    Currency& money = CurrencyController::GetCurrency(kMoney);
    money.SetAmount(900);  // written past the controller, as the plain setter does
    EXPECT_EQ(money.Amount(), 900);

    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 300);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, kCutBack));
    EXPECT_EQ(money.Amount(), 300) << "the saved amount is rewritten";
    // The comparison is inclusive: with 300 left after the cut, a price of 300 can be met and one
    // of 301 can't.
    EXPECT_FALSE(CurrencyController::HasAmount(kMoney, 301));
    EXPECT_TRUE(CurrencyController::HasAmount(kMoney, 300));
}

// ReleaseServerCap asks the isGuestNotLoggedIn hook first and does nothing when the answer is no.
// That is why the same Add of 50 ends at 300 before the hook is installed and at 350 after it.
TEST_F(CurrencyControllerTest, OnlyAGuestWhoIsNotLoggedInHasTheCapReleased) {
    Start();
    CurrencyController::SetServerBalance(kMoney, 300);
    CurrencyController::ReleaseServerCap(kMoney);
    CurrencyController::Add(kMoney, 50);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 300) << "by default the player is not a guest";

    Virelo::CurrencyHooks::Installed().isGuestNotLoggedIn = [] { return true; };
    CurrencyController::ReleaseServerCap(kMoney);
    CurrencyController::Add(kMoney, 50);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 350);
    // Points never received a server balance in this test, so they have no cap to release and 1000
    // is stored whole.
    CurrencyController::SetAmount(kPoints, 1000);
    EXPECT_EQ(CurrencyController::GetAmount(kPoints), 1000) << "an uncapped currency takes any amount";
}

// Runs the ways of changing an amount through one table and checks the event, the save request and
// the resulting balance for each. The steps are cumulative: every row starts from the money the
// row before it left, so reordering or inserting a row changes the expected balances after it.
TEST_F(CurrencyControllerTest, EveryChangeRaisesItsDifferenceAndAsksForASave) {
    Start();
    EventLog log;
    struct Step {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)();
        std::vector<std::pair<CurrencyType, int>> events;
        bool asksForSave;
        int money;
    };
    // From 100 the balance runs 125, stays there through the ignored and zero changes, then goes
    // to 125 - 200 = -75, as Spend doesn't check affordability. SetAmount reports a difference of
    // 0 even though it moves -75 to 40, and SetAmountRaw skips both event and save request. A zero
    // Spend still raises an event and asks for a save, while a zero Add does neither.
    const Step steps[] = {
        {[] { CurrencyController::Add(kMoney, 25); }, {{kMoney, 25}}, true, 125},
        {[] { CurrencyController::Add(kMoney, 0); }, {}, false, 125},
        {[] { CurrencyController::Add(kMoney, -5); }, {}, false, 125},
        {[] { CurrencyController::Spend(kMoney, 0); }, {{kMoney, 0}}, true, 125},
        {[] { CurrencyController::Spend(kMoney, -5); }, {}, false, 125},
        {[] { CurrencyController::Spend(kMoney, 200); }, {{kMoney, -200}}, true, -75},
        {[] { CurrencyController::SetAmount(kMoney, 40); }, {{kMoney, 0}}, true, 40},
        {[] { CurrencyController::SetAmountRaw(kMoney, 60); }, {}, false, 60},
        {[] { Virelo::CurrencyAmount(kMoney, 10).Spend(); }, {{kMoney, -10}}, true, 50},
        {[] { Virelo::CurrencyAmount(kMoney, 30).Add(); }, {{kMoney, 30}}, true, 80},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        Virelo::SaveController::SaveGame(true, false);  // clears any request
        // With the old file gone, its existence after the unforced save tells whether the step
        // asked for one.
        std::filesystem::remove(SavePath());
        log.events.clear();
        steps[i].change();
        EXPECT_EQ(log.events, steps[i].events);
        // Without the force flag the file is written only if a request is pending, so this call
        // turns the request into something the test can see.
        Virelo::SaveController::SaveGame(false, false);
        EXPECT_EQ(std::filesystem::exists(SavePath()), steps[i].asksForSave);
        EXPECT_EQ(CurrencyController::GetAmount(kMoney), steps[i].money);
    }

    log.Stop();
    log.events.clear();
    CurrencyController::Add(kPoints, 1);
    EXPECT_TRUE(log.events.empty()) << "unsubscribed from every currency";
}

// Sums are clamped to the int range in both directions, because a wrapped balance would turn a
// huge fortune into a debt.
TEST_F(CurrencyControllerTest, AmountsSaturateAtTheIntRangeInsteadOfOverflowing) {
    Start();
    EventLog log;
    CurrencyController::SetAmount(kMoney, kIntMax - 10);
    CurrencyController::Add(kMoney, 100);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), kIntMax);
    EXPECT_EQ(log.events.back(), std::pair(kMoney, 100)) << "the requested amount, not the stored one";

    CurrencyController::SetAmount(kMoney, kIntMin + 10);
    // The lowest int plus 10, minus the highest int, lies far below the range, so the result stops
    // at the lowest int.
    CurrencyController::Spend(kMoney, kIntMax);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), kIntMin);

    // Adding points raises the cap too, so the cap needs the same clamp as the amount. In 32-bit
    // arithmetic the sum would wrap to -3.
    CurrencyController::SetServerBalance(kPoints, kIntMax - 1);
    CurrencyController::Add(kPoints, kIntMax);
    EXPECT_EQ(CurrencyController::GetAmount(kPoints), kIntMax) << "a raised cap saturates too";
    EXPECT_EQ(CurrencyController::SaturatingAdd(kIntMax, 1), kIntMax);
}

TEST_F(CurrencyControllerTest, RewardPointsAddedWhileALevelRunsGoToItsCashPool) {
    Start();
    std::string status = "COMPLETE";
    std::vector<int> pooled;
    Virelo::CurrencyHooks& hooks = Virelo::CurrencyHooks::Installed();
    hooks.levelStatus = [&status] { return status; };
    EventLog log;
    // The hook returns the level's new total, which the controller puts in its log line: 70 + 8 =
    // 78. Its check on the event count relies on the list being cleared before each Add that might
    // reach the hook.
    hooks.addLevelCash = [&pooled, &log](int amount) {
        EXPECT_EQ(log.events.size(), 1u) << "the hook runs after the event";
        pooled.push_back(amount);
        return 70 + amount;
    };

    CurrencyController::Add(kPoints, 12);
    EXPECT_TRUE(pooled.empty()) << "no level is running";
    status = "IN_PROGRESS";
    log.events.clear();
    CurrencyController::Add(kMoney, 12);
    EXPECT_TRUE(pooled.empty()) << "money never goes to the pool";
    log.events.clear();
    CurrencyController::Add(kPoints, 8);
    EXPECT_EQ(pooled, std::vector<int>{8});
    EXPECT_TRUE(this->log().Contains(
        Engine::LogLevel::Log,
        "[CurrencyController] Added 8 reward points during level. Total this level: 78"));
}

// Amounts live in a save object chosen by currency type, so two entries of one type can't hold
// separate balances. Lookups by type return the earlier entry, but both stay in the list and both
// have an event to subscribe to.
TEST_F(CurrencyControllerTest, ASecondEntryOfATypeIsReportedAndSharesTheFirstOnesSave) {
    Start({}, R"({"currencies": [
        {"currencyType": "Money", "defaultAmount": 100},
        {"currencyType": "RewardPoints", "defaultAmount": 5},
        {"currencyType": "Money", "defaultAmount": 900}]})");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "[Currency System]: Currency with type Money added to database twice!"));
    std::vector<Currency>& currencies = CurrencyController::Currencies();
    ASSERT_EQ(currencies.size(), 3u);
    EXPECT_EQ(&CurrencyController::GetCurrency(kMoney), &currencies[0]);
    EXPECT_EQ(currencies[2].SaveObject(), currencies[0].SaveObject());
    EXPECT_EQ(currencies[2].Amount(), 100) << "the first entry's default went into the shared save";

    std::vector<std::pair<CurrencyType, int>> seen;
    auto subscriptions = CurrencyController::SubscribeAll([&seen](const Currency& currency, int difference) {
        seen.emplace_back(currency.currencyType, difference);
    });
    EXPECT_EQ(subscriptions.size(), 3u) << "every entry's event";
}

TEST_F(CurrencyControllerTest, InitRunsOnceUntilUnloadAndAMissingTypeIsAFailedLookup) {
    Start();
    // Both types are listed because reading a database that lacks one raises a content error
    // before Init would even be called.
    CurrencyController::Init(Database(R"({"currencies": [
        {"currencyType": "Money", "defaultAmount": 1}, {"currencyType": "RewardPoints", "defaultAmount": 1}]})"));
    EXPECT_EQ(CurrencyController::GetCurrency(kMoney).defaultAmount, 100) << "the second Init did nothing";
    EXPECT_EQ(CurrencyController::GetCurrency(kMoney).Data().DropPoolName(), "Money Drop");
    EXPECT_EQ(CurrencyController::GetCurrency(kPoints).Data().DropPoolName(), "RewardPoints Drop");

    CurrencyController::Unload();
    EXPECT_FALSE(CurrencyController::IsInitialised());
    EXPECT_TRUE(CurrencyController::Currencies().empty());
    EXPECT_THROW(CurrencyController::GetAmount(kMoney), std::out_of_range);
    EXPECT_TRUE(CurrencyController::SubscribeAll([](const Currency&, int) {}).empty());

    auto onlyMoney = std::make_shared<Virelo::CurrencyDatabase>();
    // The new entry's type is left alone, and it is found as Money below. Its default of 3 never
    // shows, because defaults go only into new save objects and this one already holds 100.
    onlyMoney->currencies.emplace_back().defaultAmount = 3;
    CurrencyController::Init(onlyMoney);
    EXPECT_EQ(CurrencyController::GetAmount(kMoney), 100) << "the same save object as before the unload";
    // A database built in code skips the completeness check done when reading content, so the
    // absent type only surfaces here, at the first use.
    EXPECT_THROW(CurrencyController::Add(kPoints, 1), std::out_of_range);
    EXPECT_THROW(CurrencyController::GetAmount(static_cast<CurrencyType>(7)), std::out_of_range);
}

TEST_F(CurrencyControllerTest, ACurrencyAmountPricesInItsCurrency) {
    Start();
    const Virelo::CurrencyAmount price(kPoints, 1500);
    EXPECT_EQ(&price.Currency(), &CurrencyController::GetCurrency(kPoints));
    EXPECT_EQ(price.AmountFormatted(), "1.5K");
    // The sprite text carries the full number, while the formatted amount is shortened.
    EXPECT_EQ(price.ToString(), "<sprite name=RewardPoints>1500");
    EXPECT_FALSE(price.CanAfford());
    // Brings the balance from 5 up to exactly the price, which is enough to afford it.
    CurrencyController::SetAmount(kPoints, 1500);
    EXPECT_TRUE(price.CanAfford());
    EXPECT_EQ(CurrencyController::GetCurrency(kPoints).AmountFormatted(), "1.5K");
}

}  // namespace
}  // namespace FrameworkTest
