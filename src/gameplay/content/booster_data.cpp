/*
 * Reads the pickable fields, then boosterType, which has no fallback and must be authored.
 */
#include "gameplay/content/booster_data.h"

namespace Virelo {

BoosterData BoosterData::FromContent(const Engine::ContentReader& record) {
    BoosterData booster;
    booster.ReadPickable(record);
    booster.boosterType = ReadEnum<BoosterType>(record.Child("boosterType"));
    return booster;
}

}  // namespace Virelo
