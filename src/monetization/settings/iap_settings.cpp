#include "monetization/settings/iap_settings.h"

#include <string>

#include "monetization/products/product_key_type.h"
#include "monetization/products/product_type.h"
#include "monetization/settings/named_enum_content.h"

namespace Virelo {
namespace {

IAPItem ReadItem(const Engine::ContentReader& record) {
    const auto androidID = record.Get<std::string>("androidID");
    const auto iOSID = record.GetOr("iOSID", androidID);
    const auto key = ReadNamedEnum(record, "productKeyType", ProductKeyType::NoAds, ProductKeyTypeName);
    const auto type = ReadNamedEnum(record, "productType", ProductType::Consumable, ProductTypeName);
    return IAPItem(androidID, iOSID, key, type);
}

}  // namespace

std::string_view FakeStoreModeName(FakeStoreMode mode) {
    switch (mode) {
        case FakeStoreMode::Default:
            return "Default";
        case FakeStoreMode::StandardUser:
            return "StandardUser";
        case FakeStoreMode::DeveloperUser:
            return "DeveloperUser";
    }
    return "Unknown";
}

std::shared_ptr<IAPSettings> IAPSettings::FromContent(const Engine::ContentReader& record) {
    std::vector<IAPItem> items;
    if (record.Has("storeItems")) {
        for (const Engine::ContentReader item : record.Child("storeItems"))
            items.push_back(ReadItem(item));
    }
    return std::make_shared<IAPSettings>(
        record.GetOr("useFakeStore", false),
        ReadNamedEnum(record, "fakeStoreMode", FakeStoreMode::Default, FakeStoreModeName), std::move(items));
}

}  // namespace Virelo
