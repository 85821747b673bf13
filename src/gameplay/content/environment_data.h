// A piece of scenery beside the road.
#pragma once

#include "engine/content/content_reader.h"
#include "gameplay/content/abstract_data.h"

namespace Virelo {

class EnvironmentData : public AbstractData {
public:
    float lengthAlongZ = 0.0f;

    static EnvironmentData FromContent(const Engine::ContentReader& record);
};

}  // namespace Virelo
