// The settings asset: the shipped file and an empty record both give the defaults, bad values are content
// errors at their path, and the module hands the settings on in order (holder, ads, purchases).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/content_reader.h"
#include "monetization/iap/iap_manager.h"
#include "monetization/monetization_test.h"
#include "monetization/settings/monetization.h"
#include "support/content_error_expectations.h"

namespace MonetizationTest {
namespace {

using Virelo::AdProvider;
using Virelo::MonetizationSettings;

// Reads settings from JSON text or the shipped file and compares them with one shared list of
// defaults, then runs the module to see where the settings go. FromText passes its literal on
// under the shipped file's name, so content errors carry that name. The parsing tests need no
// module; the last two use the layer's fixture under another name, and Start takes their settings
// to the holder, the ads and the purchases.
std::shared_ptr<MonetizationSettings> FromText(const char* text) {
    const nlohmann::json document = nlohmann::json::parse(text);
    return MonetizationSettings::FromContent(Engine::ContentReader(document, "monetization_settings.json"));
}

void ExpectDefaults(const MonetizationSettings& settings) {
    EXPECT_TRUE(settings.isModuleActive);
    EXPECT_FALSE(settings.verboseLogging);
    // A failed ASSERT leaves this function but not the test that called it. It stands before the
    // dereference below so that missing ads settings fail cleanly.
    ASSERT_NE(settings.adsSettings, nullptr);
    const Virelo::AdsSettings& ads = *settings.adsSettings;
    EXPECT_EQ(ads.bannerType, AdProvider::Dummy);
    EXPECT_EQ(ads.interstitialType, AdProvider::Dummy);
    EXPECT_EQ(ads.rewardedVideoType, AdProvider::Dummy);
    EXPECT_TRUE(ads.loadAdsOnStart);
    EXPECT_FLOAT_EQ(ads.interstitialFirstStartDelay, 40.0f);
    EXPECT_FLOAT_EQ(ads.interstitialStartDelay, 40.0f);
    EXPECT_FLOAT_EQ(ads.interstitialShowingDelay, 30.0f);
    EXPECT_FALSE(ads.autoShowInterstitial);
    EXPECT_FLOAT_EQ(ads.loadingAdDuration, 0.0f);
    EXPECT_EQ(ads.loadingMessage, "Ad is loading..");
    EXPECT_TRUE(ads.isUMPEnabled);
    EXPECT_FALSE(ads.isIDFAEnabled);
    EXPECT_EQ(ads.dummyContainer.bannerPosition, Virelo::BannerPosition::Bottom);
}

TEST(MonetizationSettingsTest, TheShippedFileAndAnEmptyRecordGiveTheDefaults) {
    EngineTest::TestWorld world;
    {
        SCOPED_TRACE("shipped");
        const auto shipped = MonetizationSettings::Load("monetization_settings.json");
        ExpectDefaults(*shipped);
        ASSERT_NE(shipped->iapSettings, nullptr);
        // The keys run from NoAds to GoldBig, five in all, so a new key needs a product in the
        // shipped file and a new count here.
        EXPECT_EQ(shipped->iapSettings->StoreItems().size(), 5u) << "one product per key";
    }
    {
        SCOPED_TRACE("empty");
        // Both parts are given as empty objects on purpose: a part left out stays null, as the
        // bare record below shows, and ExpectDefaults would stop at its null check.
        ExpectDefaults(*FromText(R"({"adsSettings": {}, "iapSettings": {}})"));
    }
    const auto bare = FromText("{}");
    EXPECT_EQ(bare->adsSettings, nullptr) << "no ads settings unless authored";
    EXPECT_EQ(bare->iapSettings, nullptr);
}

TEST(MonetizationSettingsTest, BadValuesAreContentErrorsAtTheirPath) {
    struct Bad {
        const char* json;
        const char* where;
    };
    // Each record has one fault, and its path runs from the root with array items by index. A bad
    // value is reported at its own field, such as the unknown key in item 0. A missing id has no
    // field to point at, so the path ends at the item, /iapSettings/storeItems/0.
    const Bad bad[] = {
        {R"({"adsSettings": {"bannerType": "Sometimes"}})", "/adsSettings/bannerType"},
        {R"({"adsSettings": {"interstitialShowingDelay": -1}})", "/adsSettings/interstitialShowingDelay"},
        {R"({"adsSettings": {"dummyContainer": {"bannerPosition": "Left"}}})",
         "/adsSettings/dummyContainer/bannerPosition"},
        {R"({"iapSettings": {"storeItems": [{"androidID": "a", "productKeyType": "GoldHuge"}]}})",
         "/iapSettings/storeItems/0/productKeyType"},
        {R"({"iapSettings": {"storeItems": [{"productKeyType": "NoAds"}]}})", "/iapSettings/storeItems/0"},
        {R"({"isModuleActive": "yes"})", "/isModuleActive"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.json);
        EngineTest::ExpectContentError([&b] { FromText(b.json); }, "monetization_settings.json", b.where);
    }
}

using MonetizationModuleTest = MonetizationTest;

TEST_F(MonetizationModuleTest, TheModuleIsInactiveUntilItsSettingsAreSet) {
    // Read before Start, when the fixture has set up its world but not the module.
    EXPECT_FALSE(Virelo::Monetization::IsModuleActive());
    EXPECT_EQ(Virelo::Monetization::Settings(), nullptr);
    auto settings = DefaultSettings();
    settings->privacyLink = "https://example.org/privacy";
    Start(settings);
    EXPECT_TRUE(Virelo::Monetization::IsModuleActive());
    // The pointers are compared, not the contents: the holder gives out the very object the test
    // passed in.
    EXPECT_EQ(Virelo::Monetization::GetAdsSettings(), settings->adsSettings.get());
    EXPECT_EQ(Virelo::Monetization::Settings()->privacyLink, "https://example.org/privacy");
}

TEST_F(MonetizationModuleTest, TheHolderIsFilledFirstThenTheAdsThenThePurchases) {
    // A new record has neither part, so the ads and the purchases each log an error, and those
    // errors serve as the trace of the order.
    auto settings = std::make_shared<MonetizationSettings>();  // neither ads nor purchase settings
    settings->verboseLogging = true;
    Start(settings);
    // The holder was filled although both later steps reported missing settings.
    EXPECT_TRUE(Virelo::Monetization::IsModuleActive());
    EXPECT_TRUE(Virelo::Monetization::VerboseLogging());
    const auto errors = log().Lines(Engine::LogLevel::Error);
    // The exact count comes first, because the two lines below index into the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[AdsManager]: Settings don't exist!");
    EXPECT_EQ(errors[1], "[IAP Manager]: IAPSettings is null!");
}

}  // namespace
}  // namespace MonetizationTest
