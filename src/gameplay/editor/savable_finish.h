// The finish line of an editing scene: only the id and position every savable has.
#pragma once

#include "gameplay/editor/abstract_savable.h"

namespace Virelo {

class SavableFinish : public AbstractSavable {
    ENGINE_COMPONENT(SavableFinish, "Virelo.SavableFinish")
};

}  // namespace Virelo
