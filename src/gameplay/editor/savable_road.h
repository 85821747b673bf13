// A road piece of an editing scene: only the id and position every savable has.
#pragma once

#include "gameplay/editor/abstract_savable.h"

namespace Virelo {

class SavableRoad : public AbstractSavable {
    ENGINE_COMPONENT(SavableRoad, "Virelo.SavableRoad")
};

}  // namespace Virelo
