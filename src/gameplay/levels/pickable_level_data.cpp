/*
 * Reads the base fields and then the shared gate and booster values, which keep their defaults
 * where the record lacks a key.
 */
#include "gameplay/levels/pickable_level_data.h"

namespace Virelo {

void PickableLevelData::ReadPickable(const Engine::ContentReader& record) {
    ReadAbstract(record);
    operationType = ReadEnumOr(record, "operationType", operationType);
    numericalValue = record.GetOr("numericalValue", numericalValue);
    explicitId = record.GetOr("explicitId", "");
    charactersAmount = record.GetOr("charactersAmount", charactersAmount);
}

}  // namespace Virelo
