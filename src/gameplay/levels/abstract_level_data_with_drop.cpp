/*
 * Reads the base fields, then the drop, where an absent key leaves the default in place.
 */
#include "gameplay/levels/abstract_level_data_with_drop.h"

namespace Virelo {

void AbstractLevelDataWithDrop::SetDropItemValue(float value) {
    // NaN counts as nothing to pay as well.
    dropItemValue_ = value >= 0.0f ? value : 0.0f;
}

void AbstractLevelDataWithDrop::ReadWithDrop(const Engine::ContentReader& record) {
    ReadAbstract(record);
    dropType = ReadEnumOr(record, "dropType", dropType);
    if (record.Has("dropCurrencyType")) dropCurrencyType = ReadCurrencyType(record.Child("dropCurrencyType"));
    dropItemsCount = record.GetOr("dropItemsCount", dropItemsCount);
    if (dropItemsCount < 0) record.Child("dropItemsCount").Fail("must be 0 or more");
    // Goes through the setter, so an authored -5 becomes 0 here, while a negative item count is an
    // error.
    SetDropItemValue(record.GetOr("dropItemValue", 0.0f));
}

}  // namespace Virelo
