// The purchase manager on the built-in test store: the product list, readiness a frame after set-up and
// the subscribers waiting for it, a purchase behind the loading panel, prices and lookups, and what it
// refuses while inactive or not ready.
#include <gtest/gtest.h>

#include <vector>

#include "monetization/iap/iap_manager.h"
#include "monetization/monetization_test.h"
#include "monetization/settings/monetization.h"

namespace MonetizationTest {
namespace {

using Virelo::IAPItem;
using Virelo::IAPManager;
using Virelo::ProductKeyType;
using Virelo::ProductType;

// Drives the static purchase manager through a real module set-up. A test builds a settings
// record, usually from the shop list below, hands it to Start and then moves game time with Step
// or StepSeconds, because the store becomes ready on a later frame. Results are read back through
// the manager's lookups, the completion callback, the overlay's panel and toast, and the log. The
// parameterized suite at the end derives from the same fixture and runs one body for two ways of
// being refused.
class IAPManagerTest : public MonetizationTest {
protected:
    // The purchase settings are replaced whole, while the ads settings stay those of
    // DefaultSettings. The list is taken by value and moved on, so a test can hand over a
    // temporary.
    static std::shared_ptr<Virelo::MonetizationSettings> WithItems(std::vector<IAPItem> items) {
        auto settings = DefaultSettings();
        settings->iapSettings =
            std::make_shared<Virelo::IAPSettings>(true, Virelo::FakeStoreMode::Default, std::move(items));
        return settings;
    }
    // GoldMedium and GoldBig have no entry here. The refusal test relies on that when it asks for
    // GoldBig as a product outside the list.
    static std::vector<IAPItem> Shop() {
        return {IAPItem("kestrun.noads", ProductKeyType::NoAds, ProductType::NonConsumable),
                IAPItem("kestrun.starter", ProductKeyType::StarterPack, ProductType::NonConsumable),
                IAPItem("kestrun.gold", ProductKeyType::GoldSmall, ProductType::Consumable)};
    }
};

TEST_F(IAPManagerTest, ADuplicateKeyKeepsTheFirstEntryWithAnError) {
    // The two entries differ in id and type but share the key, so the id that comes back tells
    // which of them was kept.
    Start(WithItems({IAPItem("first", ProductKeyType::GoldBig, ProductType::Consumable),
                     IAPItem("second", ProductKeyType::GoldBig, ProductType::NonConsumable)}));
    ASSERT_NE(IAPManager::GetIAPItem(ProductKeyType::GoldBig), nullptr);
    EXPECT_EQ(IAPManager::GetIAPItem(ProductKeyType::GoldBig)->AndroidID(), "first");
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "[IAP Manager]: Product with the type GoldBig has duplicates in the list!"));
    // The second entry is gone from the lookup by id too, not just hidden behind the first one's
    // key.
    EXPECT_EQ(IAPManager::GetIAPItem("second"), nullptr);
}

TEST_F(IAPManagerTest, SubscribersBeforeReadinessRunOnceWhenItArrivesAndLaterOnesAtOnce) {
    int early = 0;
    int ownedByAGonePage = 0;
    Engine::GameObject* page = Engine::GameObject::Create("Page");
    IAPManager::SubscribeOnInitialized([&ownedByAGonePage] { ++ownedByAGonePage; }, page);
    // The owner goes before Start, so its callback is still waiting when it dies; a count of 0 at
    // the end shows that readiness did not run it.
    Engine::Object::Destroy(page);
    Step();  // a scene load takes the page
    Start(WithItems(Shop()));
    // Start has returned but no frame has passed, so this still counts as subscribing before
    // readiness.
    IAPManager::SubscribeOnInitialized([&early] { ++early; });
    EXPECT_FALSE(IAPManager::IsModuleInitialized()) << "the store answers on a later frame";
    EXPECT_EQ(early, 0);
    Step(3);
    EXPECT_TRUE(IAPManager::IsModuleInitialized());
    EXPECT_EQ(early, 1);
    EXPECT_EQ(ownedByAGonePage, 0) << "dropped with its owner";

    int late = 0;
    IAPManager::SubscribeOnInitialized([&late] { ++late; });
    // No Step lies between the subscription and this check: once the store is ready the callback
    // runs inside the call itself.
    EXPECT_EQ(late, 1);
    // One more frame shows that the early callback is not run again.
    Step();
    EXPECT_EQ(early, 1);
}

TEST_F(IAPManagerTest, ATestPurchaseCompletesOneSecondOfGameTimeLaterBehindTheLoadingPanel) {
    Start(WithItems(Shop()));
    Step();
    std::vector<ProductKeyType> completed;
    Engine::Subscription subscription =
        IAPManager::AddOnPurchaseComplete([&completed](ProductKeyType key) { completed.push_back(key); });

    IAPManager::BuyProduct(ProductKeyType::StarterPack);
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(LoadingStatus(), "Payment in progress..");
    // The two waits bracket the one second: at 0.9 s nothing has completed, and at 0.9 + 0.2 = 1.1
    // s the purchase has.
    StepSeconds(0.9);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(LoadingShown());
    StepSeconds(0.2);
    // Comparing the whole list also catches a second completion or a wrong key.
    EXPECT_EQ(completed, std::vector<ProductKeyType>{ProductKeyType::StarterPack});
    // The text is read from the overlay's text object, so it can still be checked after the panel
    // has been hidden.
    EXPECT_EQ(LoadingStatus(), "Payment complete!");
    EXPECT_FALSE(LoadingShown());
}

TEST_F(IAPManagerTest, PricesAndLookupsFollowTheProductList) {
    // Two entries share an id under different keys, which is allowed, unlike a repeated key.
    // GoldBig is left out for the failed lookups below.
    Start(WithItems({IAPItem("shared.id", ProductKeyType::GoldMedium, ProductType::Consumable),
                     IAPItem("kestrun.noads", ProductKeyType::NoAds, ProductType::NonConsumable),
                     IAPItem("shared.id", ProductKeyType::GoldSmall, ProductType::Consumable)}));
    Step();
    // Currency code and price are joined without a space, the price with its two places.
    EXPECT_EQ(IAPManager::GetPriceString(ProductKeyType::NoAds), "USD0.00");
    const auto data = IAPManager::GetProductData(ProductKeyType::NoAds);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->Type(), ProductType::NonConsumable);

    // Cleared so that the warning looked for below can come from the GetPriceString call alone.
    log().Clear();
    EXPECT_EQ(IAPManager::GetPriceString(ProductKeyType::GoldBig), "");
    EXPECT_TRUE(
        log().Contains(Engine::LogLevel::Warning,
                       "[IAP Manager]: Product of type 'GoldBig' was not found in Monetization Settings. "
                       "Please ensure it is added to the products list."));
    // Once the store is ready an unlisted product has no record at all; before that the same
    // question gives a default one, as the refusal test shows.
    EXPECT_FALSE(IAPManager::GetProductData(ProductKeyType::GoldBig).has_value());

    ASSERT_NE(IAPManager::GetIAPItem("shared.id"), nullptr);
    EXPECT_EQ(IAPManager::GetIAPItem("shared.id")->ProductKey(), ProductKeyType::GoldMedium)
        << "first in order";
    EXPECT_EQ(IAPManager::GetIAPItem(""), nullptr);
    EXPECT_EQ(IAPManager::GetIAPItem("unknown"), nullptr);
    // Starts with a value so that the check after the failed call proves the output was emptied,
    // not just left alone.
    std::optional<std::string> text = "stale";
    EXPECT_FALSE(IAPManager::TryGetProductText(ProductKeyType::NoAds, text));
    EXPECT_FALSE(text.has_value());
    EXPECT_FALSE(IAPManager::IsSubscribed(ProductKeyType::NoAds));
}

// One way of being refused. The name becomes the end of the test's name, so it must be unique and
// made of letters, digits and underscores.
struct RefusalCase {
    const char* name;
    bool active;
    const char* warning;
    // Whether the player is told as well as the log: an inactive module refuses silently on
    // screen, one that is not ready shows the network message.
    bool toast;
};

// The fixture already derives from the GoogleTest base class, so just the parameter interface is
// added; TestWithParam would bring in that base a second time.
class IAPManagerRefusalTest : public IAPManagerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(IAPManagerRefusalTest, PurchasesAreRefusedAndQueriesGiveDefaults) {
    const RefusalCase& c = GetParam();
    auto settings = WithItems(Shop());
    settings->isModuleActive = c.active;
    Start(settings);  // not stepped: the store has not answered yet
    int completed = 0;
    Engine::Subscription subscription =
        IAPManager::AddOnPurchaseComplete([&completed](ProductKeyType) { ++completed; });

    IAPManager::BuyProduct(ProductKeyType::NoAds);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, c.warning));
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(ToastShown(), c.toast);
    if (c.toast) EXPECT_EQ(ToastText(), "Network error. Please try again later");
    const auto data = IAPManager::GetProductData(ProductKeyType::GoldBig);
    ASSERT_TRUE(data.has_value()) << "a default record, even for a product not in the list";
    EXPECT_EQ(data->Price().ToString(), "0.00");
    EXPECT_FALSE(IAPManager::IsSubscribed(ProductKeyType::NoAds));
    IAPManager::RestorePurchases();
    // Twice the second a test purchase takes, and long enough for the store to become ready, so a
    // purchase that was queued instead of refused would show up in the count.
    StepSeconds(2.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ToastShown(), c.toast) << "the toast stays 2.5 s";
    // 2.0 + 1.2 = 3.2 s in total, past the toast's 2.5 s with time left for it to go away.
    StepSeconds(1.2);
    EXPECT_FALSE(ToastShown());
}

// The last argument names each case from its field, so the first one runs as
// Cases/IAPManagerRefusalTest.PurchasesAreRefusedAndQueriesGiveDefaults/inactive.
INSTANTIATE_TEST_SUITE_P(
    Cases, IAPManagerRefusalTest,
    ::testing::Values(RefusalCase{"inactive", false, "[IAP Manager]: Mobile monetization is disabled!",
                                  false},
                      RefusalCase{"not_ready", true, "[IAP Manager]: The module is not initialized!", true}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MonetizationTest
