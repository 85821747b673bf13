/*
 * Fills the fields shared by all stage kinds from a content record, reporting a negative price at
 * the price's own node; 0 is accepted.
 */
#include "framework/upgrades/base_upgrade_stage.h"

namespace Virelo::Upgrades {

void BaseUpgradeStage::ReadCommon(const Engine::ContentReader& record) {
    price = record.Get<int>("price");
    if (price < 0) record.Child("price").Fail("must be 0 or more");
    currencyType = ReadCurrencyType(record.Child("currencyType"));
    previewSprite = record.GetOr("previewSprite", "");
}

}  // namespace Virelo::Upgrades
