/*
 * Reads a currency's drop settings from content and builds its pickup pool; dropPrefab must be
 * filled in before Init, because the pool is created from the value it has then.
 */
#include "framework/currency/currency_data.h"

#include <fmt/format.h>

namespace Virelo {

void CurrencyData::Init(CurrencyType type) {
    dropPoolName_ = fmt::format("{0} Drop", CurrencyTypeName(type));
    dropPool_.reset();  // an earlier pool frees the name first
    dropPool_ = std::make_unique<Pool>(dropPrefab, dropPoolName_);
}

CurrencyData CurrencyData::FromContent(const Engine::ContentReader& record) {
    CurrencyData data;
    data.displayAlways = record.GetOr("displayAlways", false);
    data.dropPrefab = record.GetOr("dropPrefab", "");
    data.pickUpSound = record.GetOr("pickUpSound", "");
    return data;
}

}  // namespace Virelo
