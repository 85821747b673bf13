/*
 * Reads and writes one currency's amount through its shared save object, and builds currencies
 * from content records. FromContent fills the authored settings, Init then prepares the pickup
 * pool, and the save object arrives through SetSave.
 */
#include "framework/currency/currency.h"

#include "framework/currency/currency_helper.h"

namespace Virelo {

int Currency::Amount() const {
    return save_ == nullptr ? 0 : save_->amount;
}

void Currency::SetAmount(int amount) {
    // Before SetSave the write is dropped, in line with the 0 that Amount then reads.
    if (save_ == nullptr) return;
    save_->amount = amount;
}

std::string Currency::AmountFormatted() const {
    return CurrencyHelper::FormatAmount(Amount());
}

void Currency::Init() {
    data.Init(currencyType);
}

Currency::FloatingCloudCase Currency::FloatingCloudCase::FromContent(const Engine::ContentReader& record) {
    FloatingCloudCase cloud;
    cloud.addToCloud = record.GetOr("addToCloud", false);
    cloud.radius = record.GetOr("radius", 200.0f);
    cloud.specialPrefab = record.GetOr("specialPrefab", "");
    cloud.appearAudioClip = record.GetOr("appearAudioClip", "");
    cloud.collectAudioClip = record.GetOr("collectAudioClip", "");
    return cloud;
}

Currency Currency::FromContent(const Engine::ContentReader& record) {
    Currency currency;
    currency.currencyType = ReadCurrencyType(record.Child("currencyType"));
    currency.defaultAmount = record.Get<int>("defaultAmount");
    // A negative default could be taken for -1, the save's mark for an amount not yet set.
    if (currency.defaultAmount < 0) record.Child("defaultAmount").Fail("must be 0 or more");
    currency.icon = record.GetOr("icon", "");
    if (record.Has("data")) currency.data = CurrencyData::FromContent(record.Child("data"));
    // Without this record the struct's own defaults stand, such as a radius of 200.
    if (record.Has("floatingCloud"))
        currency.floatingCloud = FloatingCloudCase::FromContent(record.Child("floatingCloud"));
    return currency;
}

}  // namespace Virelo
