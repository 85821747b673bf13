// A placed booster: its kind (what it applies is in the shared pickable fields).
#pragma once

#include "engine/content/content_reader.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/levels/pickable_level_data.h"

namespace Virelo {

class BoosterLevelData : public PickableLevelData {
public:
    BoosterType boosterType = BoosterType::GiveCharacter;

    static BoosterLevelData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
