// The environment of an editing scene: only the id and position every savable has.
#pragma once

#include "gameplay/editor/abstract_savable.h"

namespace Virelo {

class SavableEnvironment : public AbstractSavable {
    ENGINE_COMPONENT(SavableEnvironment, "Virelo.SavableEnvironment")
};

}  // namespace Virelo
