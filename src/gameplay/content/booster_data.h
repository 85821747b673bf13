// A booster model: which stat or squad change it carries.
#pragma once

#include "engine/content/content_reader.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/content/pickable_data.h"

namespace Virelo {

class BoosterData : public PickableData {
public:
    BoosterType boosterType = BoosterType::GiveCharacter;

    static BoosterData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
