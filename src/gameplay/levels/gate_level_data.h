// A placed gate: its kind, and whether shooting it changes its value, by how much per hit.
#pragma once

#include "engine/content/content_reader.h"
#include "gameplay/content/content_enums.h"
#include "gameplay/levels/pickable_level_data.h"

namespace Virelo {

class GateLevelData : public PickableLevelData {
public:
    GateType gateType = GateType::GiveCharacter;
    bool updateOnHit = false;
    float step = 0.0f;

    static GateLevelData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
