/*
 * Reads the base fields, then two optional ones that default to false and empty.
 */
#include "gameplay/content/pickable_data.h"

namespace Virelo {

void PickableData::ReadPickable(const Engine::ContentReader& record) {
    ReadAbstract(record);
    isNumerical = record.GetOr("isNumerical", false);
    previewImage = record.GetOr("previewImage", "");
}

}  // namespace Virelo
