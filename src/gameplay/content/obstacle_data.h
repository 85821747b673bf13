// An obstacle model with the values an editor gives a newly placed one.
#pragma once

#include "engine/content/content_reader.h"
#include "gameplay/content/abstract_data.h"

namespace Virelo {

class ObstacleData : public AbstractData {
public:
    int defaultHealth = 5;
    float defaultBoosterHeight = 1.0f;
    float obstacleLengthAlongZ = 0.5f;

    static ObstacleData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
