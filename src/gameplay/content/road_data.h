// A road piece: its length along the road and its width, which bounds the squad's sideways drag.
#pragma once

#include "engine/content/content_reader.h"
#include "gameplay/content/abstract_data.h"

namespace Virelo {

class RoadData : public AbstractData {
public:
    float lengthAlongZ = 0.0f;
    float roadWidth = 0.0f;

    // Both must be above 0: a road of no width leaves the squad no room to move.
    static RoadData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
