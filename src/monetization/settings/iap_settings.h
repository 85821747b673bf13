// The authored purchase settings: whether the store's test mode is used, its mode, and the store products in
// list order. Only the built-in test store runs in this program, whatever they say.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"
#include "framework/helpers/enum_utils.h"
#include "monetization/products/iap_item.h"

namespace Virelo {

enum class FakeStoreMode { Default = 0, StandardUser = 1, DeveloperUser = 2 };

template <>
struct EnumValues<FakeStoreMode> {
    static constexpr std::array values{FakeStoreMode::Default, FakeStoreMode::StandardUser,
                                       FakeStoreMode::DeveloperUser};
};

std::string_view FakeStoreModeName(FakeStoreMode mode);

class IAPSettings {
public:
    IAPSettings() = default;
    IAPSettings(bool useFakeStore, FakeStoreMode mode, std::vector<IAPItem> items)
        : useFakeStore_(useFakeStore), fakeStoreMode_(mode), storeItems_(std::move(items)) {}

    bool UseFakeStore() const { return useFakeStore_; }
    FakeStoreMode GetFakeStoreMode() const { return fakeStoreMode_; }
    const std::vector<IAPItem>& StoreItems() const { return storeItems_; }

    // {"useFakeStore": true, "fakeStoreMode": "Default", "storeItems": [{"androidID": "...", "iOSID": "...",
    //  "productKeyType": "NoAds", "productType": "NonConsumable"}, ...]}; an item without "iOSID" uses its
    // "androidID" for both stores.
    static std::shared_ptr<IAPSettings> FromContent(const Engine::ContentReader& record);

private:
    bool useFakeStore_ = false;
    FakeStoreMode fakeStoreMode_ = FakeStoreMode::Default;
    std::vector<IAPItem> storeItems_;
};

}  // namespace Virelo
