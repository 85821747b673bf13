// The shared product types: the keys' values and names (the token shop sends them), a product record's
// defaults with its two-place prices, the token price text, and the store entry's constructors.
#include <gtest/gtest.h>

#include "monetization/products/iap_item.h"
#include "monetization/products/product_data.h"
#include "monetization/products/product_key_type.h"

namespace MonetizationTest {
namespace {

using Virelo::Decimal;
using Virelo::ProductData;
using Virelo::ProductKeyType;
using Virelo::ProductType;

// Checks plain value types without a world, settings or shared state, so the tests can run in any
// order. Keys are compared with a table in both directions, number and name, and prices of
// different scales are passed through a product record to see the text they give. The store entry
// is checked through its constructors and then its setters.
TEST(ProductTypesTest, KeysKeepTheirValuesAndNames) {
    struct Key {
        ProductKeyType key;
        int value;
        const char* name;
    };
    // The numbers are pinned as well as the names: a key inserted in the middle of the enum would
    // shift those after it and fail here.
    const Key keys[] = {{ProductKeyType::NoAds, 0, "NoAds"},
                        {ProductKeyType::StarterPack, 1, "StarterPack"},
                        {ProductKeyType::GoldSmall, 2, "GoldSmall"},
                        {ProductKeyType::GoldMedium, 3, "GoldMedium"},
                        {ProductKeyType::GoldBig, 4, "GoldBig"}};
    for (const Key& k : keys) {
        EXPECT_EQ(static_cast<int>(k.key), k.value);
        EXPECT_EQ(Virelo::ProductKeyTypeName(k.key), k.name);
        EXPECT_EQ(Virelo::ProductKeyTypeFromName(k.name), k.key);
    }
    EXPECT_FALSE(Virelo::ProductKeyTypeFromName("noads").has_value()) << "names are exact";
    EXPECT_EQ(static_cast<int>(ProductType::Subscription), 2);
}

TEST(ProductTypesTest, ARecordStartsAtZeroPricesWithTwoPlacesInDollars) {
    const ProductData plain;
    EXPECT_EQ(plain.Type(), ProductType::Consumable);
    EXPECT_FALSE(plain.IsPurchased());
    EXPECT_FALSE(plain.IsSubscribed());
    EXPECT_EQ(plain.Price().ToString(), "0.00");
    EXPECT_EQ(plain.TokenPrice().ToString(), "0.00");
    EXPECT_EQ(plain.CurrencyCode(), "USD");
    EXPECT_EQ(ProductData(ProductType::Subscription).Type(), ProductType::Subscription);
}

TEST(ProductTypesTest, TheTokenPriceTextKeepsAtMostTwoPlaces) {
    struct Case {
        Decimal price;
        const char* text;
    };
    // A price is its units divided by ten to the scale, so {1250, 2} is 12.50 and loses its
    // trailing zero. {12345, 3} is 12.345 and gives 12.35, so a half goes up and not to the even
    // digit; {7, 4} is 0.0007 and falls to plain 0.
    const Case cases[] = {
        {{0, 2}, "0 TOKENS"},         {{1250, 2}, "12.5 TOKENS"},   {{1999, 2}, "19.99 TOKENS"},
        {{12345, 3}, "12.35 TOKENS"}, {{12344, 3}, "12.34 TOKENS"}, {{150, 0}, "150 TOKENS"},
        {{-5, 1}, "-0.5 TOKENS"},     {{7, 4}, "0 TOKENS"},
    };
    for (const Case& c : cases) {
        ProductData data;
        data.SetTokenPrice(c.price);
        EXPECT_EQ(data.TokenPriceText(), c.text) << c.price.units << "e-" << c.price.scale;
    }
    // Both sides are 12.5. The extra parentheses are needed because the macro would otherwise
    // split its arguments at the commas inside the braces.
    EXPECT_EQ((Decimal{1250, 2}), (Decimal{125, 1})) << "equal values with any scale";
    // Unlike the token text, ToString keeps as many places as the scale says, here three.
    EXPECT_EQ((Decimal{-1205, 3}).ToString(), "-1.205");
}

TEST(ProductTypesTest, AStoreEntryTakesOneIdForBothStoresOrOneEach) {
    const Virelo::IAPItem none;
    EXPECT_EQ(none.AndroidID(), "");
    const Virelo::IAPItem shared("gold.big", ProductKeyType::GoldBig, ProductType::Consumable);
    EXPECT_EQ(shared.AndroidID(), "gold.big");
    EXPECT_EQ(shared.IOSID(), "gold.big");
    // Android's id comes first and iOS's second; both are strings, so a swap would compile.
    Virelo::IAPItem apart("android.noads", "ios.noads", ProductKeyType::NoAds, ProductType::NonConsumable);
    EXPECT_EQ(apart.AndroidID(), "android.noads");
    EXPECT_EQ(apart.IOSID(), "ios.noads");
    apart.SetProductKey(ProductKeyType::StarterPack);
    apart.SetType(ProductType::Subscription);
    EXPECT_EQ(apart.ProductKey(), ProductKeyType::StarterPack);
    EXPECT_EQ(apart.Type(), ProductType::Subscription);
}

}  // namespace
}  // namespace MonetizationTest
