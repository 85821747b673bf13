// The stand-in behaviour of the level's road objects until each kind has its own: placed where its
// element record says, and switched off (back to its pool) when the level is cleared.
#pragma once

#include "engine/core/component.h"
#include "gameplay/building/i_clearable.h"
#include "gameplay/building/i_level_initable.h"

namespace Virelo {

class PlacedShape : public Engine::Component, public ILevelInitable, public IClearable {
    ENGINE_COMPONENT(PlacedShape, "Virelo.PlacedShape")
public:
    void Init(const AbstractLevelData& data) override;
    void Clear() override;
};

}  // namespace Virelo
