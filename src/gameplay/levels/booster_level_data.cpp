/*
 * Fills a booster from its content record: the pickable fields, then the kind, read without a
 * fallback.
 */
#include "gameplay/levels/booster_level_data.h"

namespace Virelo {

BoosterLevelData BoosterLevelData::FromContent(const Engine::ContentReader& record) {
    BoosterLevelData booster;
    booster.ReadPickable(record);
    booster.boosterType = ReadEnum<BoosterType>(record.Child("boosterType"));
    return booster;
}

}  // namespace Virelo
