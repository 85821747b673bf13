// A piece of scenery beside the road, placed by the level and switched off when the level is cleared.
#pragma once

#include "engine/core/component.h"
#include "gameplay/road/i_clearable.h"
#include "gameplay/road/i_level_initable.h"

namespace Virelo {

class EnvironmentBehavior : public Engine::Component, public ILevelInitable, public IClearable {
    ENGINE_COMPONENT(EnvironmentBehavior, "Virelo.EnvironmentBehavior")
public:
    // A record of another kind is refused with an error and the piece stays where it is.
    void Init(const AbstractLevelData& data) override;
    void Clear() override;
};

}  // namespace Virelo
